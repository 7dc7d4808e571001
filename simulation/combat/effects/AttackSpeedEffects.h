#pragma once
// What the running timed effects of a unit have added to its attack speed and will take back
// when they end. A rule that resets the attack speed to its base adds this, so that the later
// take-backs land on the base instead of below it.
#include "platform/sim/EntityHandle.h"
#include "platform/sim/Fixed.h"

namespace Sim {

class Frame;

Fixed RunningAttackSpeedChange(Frame& f, EntityHandle taker);

}  // namespace Sim
