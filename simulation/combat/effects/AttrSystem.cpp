/*
 * Hands each entity holding an AttrEffectFieldsComp to that component's static Update once per
 * tick.
 */
#include "simulation/combat/effects/AttrSystem.h"

#include "platform/sim/Frame.h"
#include "simulation/schema/CombatComponents.h"

namespace Sim {

void AttrSystem::Update(Frame& f) {
  for (auto [effect, fields] : f.Filter<AttrEffectFieldsComp>()) AttrEffectFieldsComp::Update(f, effect);
}

}  // namespace Sim
