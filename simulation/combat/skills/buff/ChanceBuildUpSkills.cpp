#include "platform/sim/Frame.h"
#include "simulation/combat/skills/buff/BuffSkills.h"

namespace Sim {

// Each cast that does not crit makes the next crit likelier; a crit starts again from CritChance.
// The skill entity has nothing left to do afterwards, so it does not stay in the frame.
void IncreaseCritWhenActiveSkill::ActiveSkill(Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) const {
  SkillDataConfig::ActiveSkill(f, skillEntity, skill);
  if (AttackComp* attack = f.Get<AttackComp>(skill.Owner)) {
    attack->MultiCritDamage = MultiCrit;
    if (attack->IsCrit)
      attack->attack.CritChance = CritChance;
    else
      attack->attack.CritChance += CritChance;
  }
  DeActiveSkill(f, skillEntity, skill);
}

void IncreaseOneHitWhenActiveSkill::ActiveSkill(Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) const {
  SkillDataConfig::ActiveSkill(f, skillEntity, skill);
  if (AttackComp* attack = f.Get<AttackComp>(skill.Owner)) {
    if (attack->IsOneHit)
      attack->PercentOneHit = PercentOneHit;
    else
      attack->PercentOneHit += PercentOneHit;
  }
  DeActiveSkill(f, skillEntity, skill);
}

}  // namespace Sim
