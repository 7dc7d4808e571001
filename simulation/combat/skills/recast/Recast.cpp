#include "simulation/combat/skills/recast/Recast.h"

#include "platform/sim/Frame.h"
#include "simulation/schema/config/AttackLogicConfig.h"
#include "simulation/combat/skills/SkillDataConfig.h"
#include "simulation/schema/Signals.h"

namespace Sim::Recast {

void Arm(SkillFieldsInfoComp& skill, int count) {
  skill.ActivationTime = Fixed::Zero();
  skill.AmountTarget = static_cast<byte>(count);
  skill.StepSkill = StepSkill::ACTIVE_SKILL;
}

void Update(const SkillDataConfig& config, Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill,
            bool rearmPassive) {
  if (skill.StepSkill != StepSkill::ACTIVE_SKILL) return;
  if (skill.AmountTarget == 0 || !f.Exists(skill.Owner)) {
    config.DeActiveSkill(f, skillEntity, skill);
    return;
  }
  if (skill.ActivationTime < config.ActivationTime) {
    skill.ActivationTime += f.DeltaTime();
    return;
  }
  const AttackComp* attack = f.Get<AttackComp>(skill.Owner);
  if (!attack) return;  // waits for an owner that can attack
  const AttackCompLogicConfig* logic = f.FindAsset(attack->AttackConfig);
  const SkillDataConfig* baseSkill = logic ? f.FindAsset(logic->BaseSkillDataTroop) : nullptr;
  // An owner without a base attack uses up the re-cast without casting, so the skill still ends.
  if (baseSkill)
    GameSignals::OnAttackCompCastSkill(f, skill.Owner, *baseSkill, skill.Target, skill.Damage, true,
                                       PassiveType::AFTER_ATTACK);
  // The cast runs at once, with its hits and deaths: this skill entity is looked up again.
  if (!f.Exists(skillEntity)) return;
  --skill.AmountTarget;
  skill.ActivationTime = Fixed::Zero();
  if (rearmPassive) {
    if (AttackComp* owner = f.Get<AttackComp>(skill.Owner)) owner->CountPassive = 0;
  }
}

}  // namespace Sim::Recast
