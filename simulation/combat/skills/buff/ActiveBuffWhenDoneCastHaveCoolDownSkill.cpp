/*
 * Both classes pass themselves as the config whose CastSkillTime and ActivationTime set the
 * rhythm; they share no base class below SkillDataConfig, so the common steps live in a free
 * function.
 */
#include "simulation/combat/skills/buff/BuffAfterCast.h"
#include "simulation/combat/skills/buff/BuffSkills.h"

namespace Sim {

void ActiveBuffWhenDoneCastHaveCoolDownSkill::UpdateSkill(Frame& f, EntityHandle skillEntity,
                                                          SkillFieldsInfoComp& skill) const {
  BuffAfterCast::Update(*this, f, skillEntity, skill);
}

void StarActiveBuffWhenDoneCastHaveCoolDownSkill::UpdateSkill(Frame& f, EntityHandle skillEntity,
                                                              SkillFieldsInfoComp& skill) const {
  BuffAfterCast::Update(*this, f, skillEntity, skill);
}

}  // namespace Sim
