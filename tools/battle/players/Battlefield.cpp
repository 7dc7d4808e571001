/*
 * Builds a snapshot from one frame by filtering its entities and sorting them by team. Nothing is
 * kept between calls, so a view describes the frame it was taken from.
 */
#include "tools/battle/players/Battlefield.h"

#include "platform/sim/Transform3D.h"
#include "simulation/schema/ConstructionComponents.h"
#include "simulation/schema/RuntimeConfig.h"
#include "simulation/schema/UnitComponents.h"

namespace Players {

// Null when no construction has that site. The pointer leads into Constructions and goes stale
// when that vector changes.
const OwnConstruction* Battlefield::OnSite(int site) const {
  for (const OwnConstruction& c : Constructions)
    if (c.Site == site) return &c;
  return nullptr;
}

Battlefield Look(Sim::Frame& f) {
  Battlefield view;
  const Sim::FixedVector3 base = Sim::MatchConfig(f).HumanBasePos;
  const Sim::Fixed threat = Sim::Fixed::FromInt(ThreatRadius);
  for (auto [e, construction, health] : f.Filter<Sim::ConstructorComp, Sim::HealthComp>()) {
    if (health->TeamID != Sim::TeamID::ALLY) continue;
    view.Constructions.push_back(
        {e, construction->ConstructorID, construction->CurTroop, construction->MaxTroop, construction->TroopConfigData.Id});
  }
  for (auto [e, stats, health, transform] : f.Filter<Sim::TroopStats, Sim::HealthComp, Sim::Transform3D>()) {
    (void)stats;
    if (health->TeamID == Sim::TeamID::ALLY) {
      view.OwnUnits.push_back(e);
      continue;
    }
    // Any troop whose team is not ALLY lands here.
    view.Enemies.push_back(transform->Position);
    // The radius itself is outside: a unit at exactly 22 is not counted.
    if (Sim::FixedVector3::Distance(transform->Position, base) < threat) ++view.EnemiesNearBase;
  }
  return view;
}

}  // namespace Players
