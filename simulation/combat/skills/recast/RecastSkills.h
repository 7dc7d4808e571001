#pragma once
// Skills that act through the owner's attack counter or through other casts: effects, a heal or a
// burst of extra blows at every n-th attack, re-casts of the owner's base attack, and a skill that
// casts another one several times at once.
#include "simulation/combat/skills/SkillDataConfig.h"

namespace Sim {

// Acts only when the owner's CountAttack has reached MaxCountAttack; otherwise vanishes at once.
#define SIM_CONFIG_FIELDS_MaxCountAttackSkill(F) F(i32, MaxCountAttack)
class MaxCountAttackSkill : public SkillDataConfig {
 public:
  SIM_CONFIG(MaxCountAttackSkill, SkillDataConfig, SIM_CONFIG_FIELDS_MaxCountAttackSkill)

  void ActiveSkill(Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) const override;
  virtual void ActiveAtMaxCounAttack(Frame& f, AttackComp& attack, SkillFieldsInfoComp& skill,
                                     EntityHandle skillEntity) const;
};

// The enemy effects on the target.
class EffectToTargetAtmaxCountAttack : public MaxCountAttackSkill {
 public:
  SIM_CONFIG(EffectToTargetAtmaxCountAttack, MaxCountAttackSkill, SIM_NO_FIELDS)

  void ActiveAtMaxCounAttack(Frame& f, AttackComp& attack, SkillFieldsInfoComp& skill,
                             EntityHandle skillEntity) const override;
};

// The mine effects on the weakest other unit of the owner's side within its attack range.
class HealingAngleKill : public MaxCountAttackSkill {
 public:
  SIM_CONFIG(HealingAngleKill, MaxCountAttackSkill, SIM_NO_FIELDS)

  void ActiveAtMaxCounAttack(Frame& f, AttackComp& attack, SkillFieldsInfoComp& skill,
                             EntityHandle skillEntity) const override;
};

// Trigger re-casts of the owner's base attack, one every ActivationTime.
#define SIM_CONFIG_FIELDS_IncreaseTriggetAtMaxCountAttack(F) F(byte, Trigger)
class IncreaseTriggetAtMaxCountAttack : public MaxCountAttackSkill {
 public:
  SIM_CONFIG(IncreaseTriggetAtMaxCountAttack, MaxCountAttackSkill, SIM_CONFIG_FIELDS_IncreaseTriggetAtMaxCountAttack)

  void UpdateSkill(Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) const override;
  void ActiveAtMaxCounAttack(Frame& f, AttackComp& attack, SkillFieldsInfoComp& skill,
                             EntityHandle skillEntity) const override;
};

// Trigger re-casts of the owner's base attack from activation on, one every ActivationTime.
#define SIM_CONFIG_FIELDS_IncreaseTriggerSkill(F) F(byte, Trigger)
class IncreaseTriggerSkill : public SkillDataConfig {
 public:
  SIM_CONFIG(IncreaseTriggerSkill, SkillDataConfig, SIM_CONFIG_FIELDS_IncreaseTriggerSkill)

  void ActiveSkill(Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) const override;
  void UpdateSkill(Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) const override;
};

class SimpleIncreaseTriggerSkill : public IncreaseTriggerSkill {
 public:
  SIM_CONFIG(SimpleIncreaseTriggerSkill, IncreaseTriggerSkill, SIM_NO_FIELDS)
};

// Percent holds one chance per star; the re-casts happen like the plain kind's.
#define SIM_CONFIG_FIELDS_PercentIncreaseTriggerSkill(F) F(List<Fixed>, Percent)
class PercentIncreaseTriggerSkill : public IncreaseTriggerSkill {
 public:
  SIM_CONFIG(PercentIncreaseTriggerSkill, IncreaseTriggerSkill, SIM_CONFIG_FIELDS_PercentIncreaseTriggerSkill)

  void ActiveSkill(Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) const override;
};

// Casts Skill AmountTarget times at once, without damage, as SPAWN passives.
#define SIM_CONFIG_FIELDS_ImmotalSkill(F) F(AssetRefSkillDataConfig, Skill)
class ImmotalSkill : public SkillDataConfig {
 public:
  SIM_CONFIG(ImmotalSkill, SkillDataConfig, SIM_CONFIG_FIELDS_ImmotalSkill)

  void ActiveSkill(Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) const override;
};

}  // namespace Sim
