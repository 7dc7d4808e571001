/*
 * Steps a buff skill through two waits, each with its own timer on the skill entity.
 */
#include "simulation/combat/skills/buff/BuffAfterCast.h"

#include "platform/sim/Frame.h"
#include "simulation/combat/skills/SkillDataConfig.h"
#include "simulation/combat/skills/buff/PassiveRearm.h"

namespace Sim::BuffAfterCast {

void Update(const SkillDataConfig& config, Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) {
  // Without an owner there is nobody to buff or re-arm.
  if (!f.Exists(skill.Owner)) {
    config.DeActiveSkill(f, skillEntity, skill);
    return;
  }
  if (skill.StepSkill == StepSkill::ACTIVE_SKILL) {
    // From 0, with a wait of 1 and ticks of 0.25, four ticks add time and the fifth buffs.
    if (skill.TimeInterval < config.CastSkillTime) {
      skill.TimeInterval += f.DeltaTime();
      return;
    }
    config.ApplyEffectForAlly(f, skill.Owner, skill.Owner, skillEntity);
    skill.StepSkill = StepSkill::END_SKILL;
  } else if (skill.StepSkill == StepSkill::END_SKILL) {
    if (skill.ActivationTime < config.ActivationTime) {
      skill.ActivationTime += f.DeltaTime();
      return;
    }
    PassiveRearm::Rearm(f, skill.Owner);
    config.DeActiveSkill(f, skillEntity, skill);
  }
}

}  // namespace Sim::BuffAfterCast
