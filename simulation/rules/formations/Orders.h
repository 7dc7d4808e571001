#pragma once
#include "platform/sim/Frame.h"

namespace Sim {

// Takes the unit out of every ordered attack (OrderAttack, AttackGroup, AttackByFlag).
void ClearAttackOrders(Frame& f, EntityHandle unit);

}  // namespace Sim
