#pragma once
// The player's skills, cast at a tapped point of the battlefield: three periodic area strikes,
// an army-wide buff and a timed gold multiplier.
#include "simulation/combat/skills/SkillDataConfig.h"

namespace Sim {

// Bursts of AmountTarget bolts at random points of the square RadiusOutner around the cast point,
// every TimeInterVal, for ActivationTime seconds.
#define SIM_CONFIG_FIELDS_ThunderstormPlayerSkill(F) F(Fixed, RadiusOutner) F(Fixed, RadiusInner) F(Fixed, TimeInterVal)
class ThunderstormPlayerSkill : public SkillDataConfig {
 public:
  SIM_CONFIG(ThunderstormPlayerSkill, SkillDataConfig, SIM_CONFIG_FIELDS_ThunderstormPlayerSkill)

  void ActiveSkill(Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) const override;
  void UpdateSkill(Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) const override;

 private:
  void StrikeBolt(Frame& f, EntityHandle skillEntity, const SkillFieldsInfoComp& skill) const;
};

// Shocks of Radius at the cast point every TimeInterVal for ActivationTime seconds; walls and
// the player's own units get their own effect.
#define SIM_CONFIG_FIELDS_EarthQuakePlayerSkill(F) \
  F(Fixed, Radius)                                 \
  F(Fixed, TimeInterVal) F(SkillEffectDataConfig, EffectForWall) F(SkillEffectDataConfig, EffectForAlly)
class EarthQuakePlayerSkill : public SkillDataConfig {
 public:
  SIM_CONFIG(EarthQuakePlayerSkill, SkillDataConfig, SIM_CONFIG_FIELDS_EarthQuakePlayerSkill)

  void ActiveSkill(Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) const override;
  void UpdateSkill(Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) const override;

 private:
  void Shake(Frame& f, EntityHandle skillEntity, EntityHandle giver) const;
};

// AmountTarget pulses of Radius, each ExtraRangeStrange further along z, TimeInterVal apart.
#define SIM_CONFIG_FIELDS_HellFlamePlayerSkill(F) F(Fixed, ExtraRangeStrange) F(Fixed, Radius) F(Fixed, TimeInterVal)
class HellFlamePlayerSkill : public SkillDataConfig {
 public:
  SIM_CONFIG(HellFlamePlayerSkill, SkillDataConfig, SIM_CONFIG_FIELDS_HellFlamePlayerSkill)

  void ActiveSkill(Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) const override;
  void UpdateSkill(Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) const override;
};

// The ally effects on every troop of the player's side at the moment of the cast.
class MoraleUpUtilSkill : public SkillDataConfig {
 public:
  SIM_CONFIG(MoraleUpUtilSkill, SkillDataConfig, SIM_NO_FIELDS)

  void ActiveSkill(Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) const override;
};

// Adds Multi to the battle's gold multiplier for ActivationTime seconds.
#define SIM_CONFIG_FIELDS_MultiGoldUtilSkill(F) F(Fixed, Multi)
class MultiGoldUtilSkill : public SkillDataConfig {
 public:
  SIM_CONFIG(MultiGoldUtilSkill, SkillDataConfig, SIM_CONFIG_FIELDS_MultiGoldUtilSkill)

  void ActiveSkill(Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) const override;
  void UpdateSkill(Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) const override;
};

}  // namespace Sim
