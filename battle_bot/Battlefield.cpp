#include "battle_bot/Battlefield.h"

#include "platform/sim/Transform3D.h"
#include "simulation/schema/ConstructionComponents.h"
#include "simulation/schema/RuntimeConfig.h"
#include "simulation/schema/UnitComponents.h"

namespace Players {
namespace {

bool Within(const Sim::FixedVector3& a, const Sim::FixedVector3& b, int radius) {
  return Sim::FixedVector3::WithinDistance(a, b, Sim::Fixed::FromInt(radius));
}

int CountFighting(const Battlefield& view) {
  int fighting = 0;
  for (const Sim::FixedVector3& own : view.OwnUnitPositions) {
    bool near = false;
    for (const Sim::FixedVector3& enemy : view.Enemies) near = near || Within(own, enemy, FightRadius);
    for (const Sim::FixedVector3& building : view.EnemyBuildings) near = near || Within(own, building, FightRadius + 2);
    if (near) ++fighting;
  }
  return fighting;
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
    bool threat = Within(enemy, base, ThreatRadius);
    for (const Sim::FixedVector3& own : view.OwnUnitPositions) threat = threat || Within(enemy, own, EngageRadius);
    if (threat) view.Threats.push_back(enemy);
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
