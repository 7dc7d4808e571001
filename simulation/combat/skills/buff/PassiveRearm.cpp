/*
 * Clears the passive counter through a fresh lookup, so an owner without an AttackComp is skipped.
 */
#include "simulation/combat/skills/buff/PassiveRearm.h"

#include "platform/sim/Frame.h"
#include "simulation/schema/CombatComponents.h"

namespace Sim::PassiveRearm {

void Rearm(Frame& f, EntityHandle owner) {
  if (AttackComp* attack = f.Get<AttackComp>(owner)) attack->CountPassive = 0;
}

}  // namespace Sim::PassiveRearm
