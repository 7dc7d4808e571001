#include "platform/sim/Frame.h"
#include "simulation/combat/skills/buff/BuffSkills.h"
#include "simulation/combat/skills/buff/PassiveRearm.h"
#include "simulation/schema/UnitComponents.h"

namespace Sim {

namespace {

// The target's health ratio is at most `below`; a target without a positive maximum never is.
bool IsLowOnHealth(Frame& f, EntityHandle target, Fixed below) {
  const HealthComp* health = f.Get<HealthComp>(target);
  return health && health->MaxHealth.Raw > 0 && health->HealthValue / health->MaxHealth <= below;
}

}  // namespace

void BloodThirstFamily::ActiveSkill(Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) const {
  if (!f.Has<TroopStats>(skill.Target)) return;
  if (IsLowOnHealth(f, skill.Target, HealthBelow)) Reward(f, skillEntity, skill);
  skill.StepSkill = StepSkill::END_SKILL;
}

// The cool-down is the negative ActivationTime that the skill entity's template gives it.
void BloodThirstFamily::UpdateSkill(Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) const {
  if (skill.StepSkill != StepSkill::END_SKILL) return;
  skill.ActivationTime += f.DeltaTime();
  if (skill.ActivationTime.Raw < 0) return;
  PassiveRearm::Rearm(f, skill.Owner);
  DeActiveSkill(f, skillEntity, skill);
}

void BloodThirst::Reward(Frame& f, EntityHandle skillEntity, const SkillFieldsInfoComp& skill) const {
  ApplyEffectForEnemy(f, skill.Target, skill.Owner, skillEntity);
}

void BloodThirstOwner::Reward(Frame& f, EntityHandle skillEntity, const SkillFieldsInfoComp& skill) const {
  ApplyEffectForAlly(f, skill.Owner, skill.Target, skillEntity);
}

}  // namespace Sim
