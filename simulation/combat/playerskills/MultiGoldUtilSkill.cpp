#include "platform/sim/Frame.h"
#include "simulation/combat/playerskills/PlayerSkills.h"
#include "simulation/schema/GameSchema.h"

namespace Sim {

void MultiGoldUtilSkill::ActiveSkill(Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) const {
  SkillDataConfig::ActiveSkill(f, skillEntity, skill);
  GlobalGameController(f).Multi += Multi;
}

// Each cast takes back its own amount, so casts running at once add up and end one by one.
void MultiGoldUtilSkill::UpdateSkill(Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) const {
  if (skill.StepSkill != StepSkill::ACTIVE_SKILL) return;
  if (skill.ActivationTime < ActivationTime) {
    skill.ActivationTime += f.DeltaTime();
    return;
  }
  GlobalGameController(f).Multi -= Multi;
  skill.StepSkill = StepSkill::END_SKILL;
  DeActiveSkill(f, skillEntity, skill);
}

}  // namespace Sim
