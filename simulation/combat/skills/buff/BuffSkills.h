#pragma once
// Buff, aura and conditional-effect skills, mostly cast as passives: a buff after the cast then a
// cool-down, an aura around the owner, effects on a weakened target, a counter-strike, focus fire,
// and crit and one-hit chances that build up.
#include "simulation/combat/skills/SkillDataConfig.h"

namespace Sim {

// The owner's own buff CastSkillTime after activation; its passive re-armed ActivationTime later.
class ActiveBuffWhenDoneCastHaveCoolDownSkill : public SkillDataConfig {
 public:
  SIM_CONFIG(ActiveBuffWhenDoneCastHaveCoolDownSkill, SkillDataConfig, SIM_NO_FIELDS)

  void UpdateSkill(Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) const override;
};

class SimpleActiveBuffWhenDoneCastHaveCoolDownSkill : public ActiveBuffWhenDoneCastHaveCoolDownSkill {
 public:
  SIM_CONFIG(SimpleActiveBuffWhenDoneCastHaveCoolDownSkill, ActiveBuffWhenDoneCastHaveCoolDownSkill, SIM_NO_FIELDS)
};

// The same buff for the star-based attack configs.
class StarActiveBuffWhenDoneCastHaveCoolDownSkill : public SkillDataConfig {
 public:
  SIM_CONFIG(StarActiveBuffWhenDoneCastHaveCoolDownSkill, SkillDataConfig, SIM_NO_FIELDS)

  void UpdateSkill(Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) const override;
};

// The mine effects on the owner's side within Radius, every ActivationTime, while the owner lives.
#define SIM_CONFIG_FIELDS_UpdateBuffOverlapHaveCoolDownPassiveSkill(F) F(Bool, AutoReset) F(Fixed, Radius)
class UpdateBuffOverlapHaveCoolDownPassiveSkill : public SkillDataConfig {
 public:
  SIM_CONFIG(UpdateBuffOverlapHaveCoolDownPassiveSkill, SkillDataConfig,
             SIM_CONFIG_FIELDS_UpdateBuffOverlapHaveCoolDownPassiveSkill)

  void UpdateSkill(Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) const override;

 private:
  void Pulse(Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) const;
};

// Acts on a target at or below HealthBelow of its maximum health, then re-arms the owner's passive
// when the template's negative ActivationTime has run up to 0.
#define SIM_CONFIG_FIELDS_BloodThirstFamily(F) F(Fixed, HealthBelow)
class BloodThirstFamily : public SkillDataConfig {
 public:
  SIM_CONFIG(BloodThirstFamily, SkillDataConfig, SIM_CONFIG_FIELDS_BloodThirstFamily)

  void ActiveSkill(Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) const override;
  void UpdateSkill(Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) const override;

 protected:
  virtual void Reward(Frame& f, EntityHandle skillEntity, const SkillFieldsInfoComp& skill) const = 0;
};

// The enemy effects on the weakened target.
class BloodThirst : public BloodThirstFamily {
 public:
  SIM_CONFIG(BloodThirst, BloodThirstFamily, SIM_NO_FIELDS)

 protected:
  void Reward(Frame& f, EntityHandle skillEntity, const SkillFieldsInfoComp& skill) const override;
};

// The mine effects on the owner, given by the weakened target.
class BloodThirstOwner : public BloodThirstFamily {
 public:
  SIM_CONFIG(BloodThirstOwner, BloodThirstFamily, SIM_NO_FIELDS)

 protected:
  void Reward(Frame& f, EntityHandle skillEntity, const SkillFieldsInfoComp& skill) const override;
};

// Answers a hit: the enemy effects on the target.
class CounterPercentDmgSkill : public SkillDataConfig {
 public:
  SIM_CONFIG(CounterPercentDmgSkill, SkillDataConfig, SIM_NO_FIELDS)

  void ActiveSkill(Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) const override;
};

// Resets the owner's attack speed when it switched targets, and gives the target its star effects.
class FocusFireConfig : public SkillDataConfig {
 public:
  SIM_CONFIG(FocusFireConfig, SkillDataConfig, SIM_NO_FIELDS)

  void ActiveSkill(Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) const override;
};

#define SIM_CONFIG_FIELDS_IncreaseCritWhenActiveSkill(F) F(Fixed, CritChance) F(Fixed, MultiCrit)
class IncreaseCritWhenActiveSkill : public SkillDataConfig {
 public:
  SIM_CONFIG(IncreaseCritWhenActiveSkill, SkillDataConfig, SIM_CONFIG_FIELDS_IncreaseCritWhenActiveSkill)

  void ActiveSkill(Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) const override;
};

#define SIM_CONFIG_FIELDS_IncreaseOneHitWhenActiveSkill(F) F(Fixed, PercentOneHit)
class IncreaseOneHitWhenActiveSkill : public SkillDataConfig {
 public:
  SIM_CONFIG(IncreaseOneHitWhenActiveSkill, SkillDataConfig, SIM_CONFIG_FIELDS_IncreaseOneHitWhenActiveSkill)

  void ActiveSkill(Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) const override;
};

}  // namespace Sim
