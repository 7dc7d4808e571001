#pragma once
// The buff-then-cool-down rhythm shared by the plain and the star-based buff skills: the owner's
// own buff comes CastSkillTime after activation, and its passive is re-armed ActivationTime later.
#include "platform/sim/EntityHandle.h"

namespace Sim {

class Frame;
class SkillDataConfig;
struct SkillFieldsInfoComp;

namespace BuffAfterCast {

void Update(const SkillDataConfig& config, Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill);

}  // namespace BuffAfterCast
}  // namespace Sim
