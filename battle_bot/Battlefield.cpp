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

bool AnyWithin(const std::vector<Sim::FixedVector3>& points, const Sim::FixedVector3& centre, int radius) {
  return std::any_of(points.begin(), points.end(),
                     [&](const Sim::FixedVector3& p) { return Within(centre, p, radius); });
}

int CountFighting(const Battlefield& view) {
  return static_cast<int>(
      std::count_if(view.OwnUnitPositions.begin(), view.OwnUnitPositions.end(), [&](const Sim::FixedVector3& own) {
        return AnyWithin(view.Enemies, own, FightRadius) || AnyWithin(view.EnemyBuildings, own, FightRadius + 2);
      }));
}

}  // namespace

const OwnConstruction* Battlefield::OnSite(int site) const {
  for (const OwnConstruction& c : Constructions)
    if (c.Site == site) return &c;
  return nullptr;
}

Battlefield Look(Sim::Frame& f) {
  Battlefield view;
  const Sim::FixedVector3 base = Sim::MatchConfig(f).HumanBasePos;
  for (auto [e, construction, health] : f.Filter<Sim::ConstructorComp, Sim::HealthComp>()) {
    if (health->TeamID != Sim::TeamID::ALLY) continue;
    view.Constructions.push_back({e, construction->ConstructorID, construction->CurTroop, construction->MaxTroop,
                                  construction->TroopConfigData.Id});
  }
  for (auto [e, stats, health, transform] : f.Filter<Sim::TroopStats, Sim::HealthComp, Sim::Transform3D>()) {
    (void)stats;
    if (health->TeamID == Sim::TeamID::ALLY) {
      view.OwnUnits.push_back(e);
      view.OwnUnitPositions.push_back(transform->Position);
      continue;
    }
    view.Enemies.push_back(transform->Position);
    if (Within(transform->Position, base, ThreatRadius)) ++view.EnemiesNearBase;
  }
  for (const Sim::FixedVector3& enemy : view.Enemies) {
    if (Within(enemy, base, ThreatRadius) || AnyWithin(view.OwnUnitPositions, enemy, EngageRadius))
      view.Threats.push_back(enemy);
  }
  for (auto [e, health, transform] : f.Filter<Sim::HealthComp, Sim::Transform3D>()) {
    if (health->TeamID != Sim::TeamID::ENEMY || f.Has<Sim::TroopStats>(e) || health->HealthValue <= Sim::Fixed::Zero())
      continue;
    view.EnemyBuildings.push_back(transform->Position);
    const auto* marks = f.Get<Sim::WallBaseComp>(e);
    if (marks && marks->IsEnemyWall && !view.EnemyWall) view.EnemyWall = transform->Position;
    if (marks && marks->IsEnemyBase) view.EnemyBase = transform->Position;
  }
  view.OwnUnitsFighting = CountFighting(view);
  return view;
}

}  // namespace Players
