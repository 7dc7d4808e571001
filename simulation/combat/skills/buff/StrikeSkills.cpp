#include "platform/sim/Frame.h"
#include "simulation/combat/effects/AttackSpeedEffects.h"
#include "simulation/combat/skills/buff/BuffSkills.h"

namespace Sim {

void CounterPercentDmgSkill::ActiveSkill(Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) const {
  if (f.Exists(skill.Target)) ApplyEffectForEnemy(f, skill.Target, skill.Owner, skillEntity);
  DeActiveSkill(f, skillEntity, skill);
}

// A new target restarts the attack speed from its base, keeping what running buffs and
// slows have added: they take exactly that back when they end.
void FocusFireConfig::ActiveSkill(Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) const {
  if (AttackComp* attack = f.Get<AttackComp>(skill.Owner)) {
    if (attack->attack.IsChangeTarget) {
      attack->attack.AttackSpeed = attack->attack.MaxAttackSpeed + RunningAttackSpeedChange(f, skill.Owner);
      attack->attack.IsChangeTarget = false;
    }
    ApplyEffectUpgrade(f, skill.Target, skill.Owner, skillEntity);
  }
  DeActiveSkill(f, skillEntity, skill);
}

}  // namespace Sim
