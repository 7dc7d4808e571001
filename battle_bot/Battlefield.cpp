/*
 * Rebuilds a snapshot of the fight from a simulation frame. One pass gathers the own constructions
 * and a second sorts units and buildings into position lists; threats and fighting units are then
 * derived from those lists, so each point set must be assigned before it is queried. A Lookout
 * reuses its view, so the reference it returns shows new contents after the next look.
 */
#include "battle_bot/Battlefield.h"

#include <algorithm>

#include "platform/sim/Transform3D.h"
#include "simulation/schema/ConstructionComponents.h"
#include "simulation/schema/RuntimeConfig.h"
#include "simulation/schema/UnitComponents.h"

namespace Players {
namespace {

bool Within(const Sim::FixedVector3& a, const Sim::FixedVector3& b, int radius) {
  return Sim::FixedVector3::WithinDistance(a, b, Sim::Fixed::FromInt(radius));
}

// Every field needs its reset here: a leftover EnemyWall, for one, would block the search for a
// new one. Clearing the vectors keeps their capacity for the next look.
void Clear(Battlefield& view) {
  view.Constructions.clear();
  view.Enemies.clear();
  view.OwnUnits.clear();
  view.OwnUnitPositions.clear();
  view.EnemyBuildings.clear();
  view.EnemyWall.reset();
  view.EnemyBase.reset();
  view.Threats.clear();
  view.EnemiesNearBase = 0;
  view.OwnUnitsFighting = 0;
}

}  // namespace

// The pointer leads into Constructions, so it must not be kept past the next look; null means no
// own construction has this site.
const OwnConstruction* Battlefield::OnSite(int site) const {
  for (const OwnConstruction& c : Constructions)
    if (c.Site == site) return &c;
  return nullptr;
}

const Battlefield& Lookout::Look(Sim::Frame& f) {
  Battlefield& view = view_;
  Clear(view);
  const Sim::FixedVector3 base = Sim::MatchConfig(f).HumanBasePos;
  for (auto [e, construction, health] : f.Filter<Sim::ConstructorComp, Sim::HealthComp>()) {
    if (health->TeamID != Sim::TeamID::ALLY) continue;
    view.Constructions.push_back({e, construction->ConstructorID, construction->CurTroop, construction->MaxTroop,
                                  construction->TroopConfigData.Id});
  }
  // Troops and buildings in one pass; each list keeps entity order.
  for (auto [e, health, transform] : f.Filter<Sim::HealthComp, Sim::Transform3D>()) {
    if (f.Has<Sim::TroopStats>(e)) {
      if (health->TeamID == Sim::TeamID::ALLY) {
        view.OwnUnits.push_back(e);
        view.OwnUnitPositions.push_back(transform->Position);
        continue;
      }
      view.Enemies.push_back(transform->Position);
      if (Within(transform->Position, base, ThreatRadius)) ++view.EnemiesNearBase;
      continue;
    }
    if (health->TeamID != Sim::TeamID::ENEMY || health->HealthValue <= Sim::Fixed::Zero()) continue;
    view.EnemyBuildings.push_back(transform->Position);
    const auto* marks = f.Get<Sim::WallBaseComp>(e);
    // The first wall in entity order is kept, whereas a later base mark replaces an earlier one.
    if (marks && marks->IsEnemyWall && !view.EnemyWall) view.EnemyWall = transform->Position;
    if (marks && marks->IsEnemyBase) view.EnemyBase = transform->Position;
  }
  own_.Assign(view.OwnUnitPositions);
  for (const Sim::FixedVector3& enemy : view.Enemies) {
    // An enemy 20 from the base is a threat by itself; one 30 away counts only with an own unit
    // within 12.
    if (Within(enemy, base, ThreatRadius) || own_.AnyWithin(enemy, Sim::Fixed::FromInt(EngageRadius)))
      view.Threats.push_back(enemy);
  }
  enemies_.Assign(view.Enemies);
  enemyBuildings_.Assign(view.EnemyBuildings);
  view.OwnUnitsFighting = static_cast<int>(
      std::count_if(view.OwnUnitPositions.begin(), view.OwnUnitPositions.end(), [&](const Sim::FixedVector3& own) {
        // Buildings count from 7 away, units from 5; an own unit is counted once however many are
        // near.
        return enemies_.AnyWithin(own, Sim::Fixed::FromInt(FightRadius)) ||
               enemyBuildings_.AnyWithin(own, Sim::Fixed::FromInt(FightRadius + 2));
      }));
  return view;
}

// Returns a copy, since the temporary Lookout and its view end with this call.
Battlefield Look(Sim::Frame& f) { return Lookout().Look(f); }

}  // namespace Players
