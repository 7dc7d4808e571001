/*
 * Clears the three ordered-attack flags in one step and keeps the unit's other StateAttack flags;
 * a unit without an AttackComp is left alone.
 */
#include "simulation/rules/formations/Orders.h"

#include "simulation/rules/common/Tables.h"
#include "simulation/rules/common/Battle.h"

namespace Sim {

void ClearAttackOrders(Frame& f, EntityHandle unit) {
  if (auto* attack = f.Get<AttackComp>(unit))
    attack->StateAttack =
        ClearFlag(attack->StateAttack, StateAttack::OrderAttack | StateAttack::AttackGroup | StateAttack::AttackByFlag);
}

}  // namespace Sim
