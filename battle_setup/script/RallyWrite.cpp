#include "battle_setup/script/RallyWrite.h"

#include "simulation/schema/ConstructionComponents.h"

namespace BattleScript {

// Overwrites one of the two rally positions and leaves the other alone; without the component the
// frame stays unchanged.
bool ApplyRally(Sim::Frame& frame, Sim::EntityHandle construction, RallyField field, const Sim::FixedVector3& pos) {
  auto* site = frame.Get<Sim::ConstructorComp>(construction);
  if (!site) return false;
  (field == RallyField::Default ? site->DefaultSpawnPos : site->SpawnPos) = pos;
  return true;
}

}  // namespace BattleScript
