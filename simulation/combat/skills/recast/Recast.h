#pragma once
// Re-casting the owner's base attack: AmountTarget casts left, one every `interval`, at the
// skill's own target and with its own damage. The casts are passive (AFTER_ATTACK): they roll
// crit and miss but count as no attack.
#include "platform/sim/EntityHandle.h"
#include "platform/sim/Fixed.h"

namespace Sim {

class Frame;
class SkillDataConfig;
struct SkillFieldsInfoComp;

namespace Recast {

// Arms `count` re-casts at ACTIVE_SKILL with the timer at 0.
void Arm(SkillFieldsInfoComp& skill, int count);

// One tick at ACTIVE_SKILL. `rearmPassive` also sets the owner's CountPassive to 0 after each re-cast.
void Update(const SkillDataConfig& config, Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill,
            bool rearmPassive);

}  // namespace Recast
}  // namespace Sim
