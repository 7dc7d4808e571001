#pragma once
// A passive limited to one live use fires again once its skill sets the owner's passive counter
// back to 0; the time before that is the skill's cool-down.
#include "platform/sim/EntityHandle.h"

namespace Sim {
class Frame;
namespace PassiveRearm {

// Sets the owner's CountPassive to 0 when it has an AttackComp.
void Rearm(Frame& f, EntityHandle owner);

}  // namespace PassiveRearm
}  // namespace Sim
