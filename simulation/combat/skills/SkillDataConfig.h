/*
 * Splits a skill into shared, constant settings and the state of one cast. The methods are const,
 * so whatever changes during a cast is kept in the skill entity's components, chiefly
 * SkillFieldsInfoComp, whose StepSkill tells an update what to do next. Derived families override
 * the steps to decide when to strike and whom, then hand each taker to the base's effect
 * operations.
 */
#pragma once
// Skill configs: a cast is a skill entity made from the skill's template, activated,
// updated every tick and deactivated by its skill config.
#include "simulation/schema/CombatComponents.h"
#include "simulation/schema/config/ConfigClass.h"
#include "simulation/schema/config/SkillEffectDataConfig.h"

namespace Sim {

// ActivationTime depends on the skill: the pulsing area skill uses it as its lifetime, the single
// area strike as the cool-down after the blow. AmountTarget 0 means no limit for the area strikes
// that count their takers, but no links at all for the chain.
#define SIM_CONFIG_FIELDS_SkillDataConfig(F)                                                                    \
  F(SkillType, skillType)                                                                                       \
  F(Fixed, ActivationTime)                                                                                      \
  F(SkillEffectDataConfig, CastingEffect)                                                                       \
  F(Fixed, CastSkillTime) F(byte, AmountTarget) F(Bool, IsEgnoreCasting) F(Bool, IsCanCancelCasting)            \
      F(AssetRefEntityPrototype, SkillEntityPrototype) F(List<SkillEffectDataConfigByLEVEL>, EffectDataUpgrade) \
          F(List<SkillEffectDataConfig>, effectDataForMine) F(List<SkillEffectDataConfig>, effectDataForEnemy)
class SkillDataConfig : public ConfigAsset {
 public:
  // A class lists just the fields it adds; inherited ones stay in the base's list.
  SIM_CONFIG(SkillDataConfig, ConfigAsset, SIM_CONFIG_FIELDS_SkillDataConfig)

  SkillDataConfig() { IsEgnoreCasting = true; }

  // Defined in simulation/combat/skills/: ActiveSkill sets ACTIVE_SKILL, UpdateSkill does nothing,
  // DeActiveSkill destroys the skill entity.
  virtual void ActiveSkill(Frame& f, EntityHandle skillEntityRef, SkillFieldsInfoComp& skillComp) const;
  // An override that ends the cast must call DeActiveSkill itself and not touch skillComp
  // afterwards.
  virtual void UpdateSkill(Frame& f, EntityHandle skillEntityRef, SkillFieldsInfoComp& skillComp) const;
  virtual void DeActiveSkill(Frame& f, EntityHandle skillEntityRef, SkillFieldsInfoComp& skillComp) const;

  // The effect operations (taker first, giver second); a taker without AttrEffectController gets nothing.
  void ApplyCastingEffect(Frame& f, EntityHandle EntityTake, EntityHandle skillEntityRef) const;
  void ApplyEffectByConfig(Frame& f, EntityHandle EntityTake, EntityHandle EntityGive, EntityHandle skillEntityRef,
                           const SkillEffectDataConfig& effectConfig) const;
  void ApplyEffectForEnemy(Frame& f, EntityHandle EntityTake, EntityHandle EntityGive,
                           EntityHandle skillEntityRef) const;
  void ApplyEffectForAlly(Frame& f, EntityHandle EntityTake, EntityHandle EntityGive,
                          EntityHandle skillEntityRef) const;
  // Uses the list for the giver's star, not the taker's.
  void ApplyEffectUpgrade(Frame& f, EntityHandle EntityTake, EntityHandle EntityGive,
                          EntityHandle SkillEntityRef) const;
};

// The skill families the concrete Simple... classes are authored from (the buff and re-cast
// families are in simulation/combat/skills/buff/ and recast/).
class MeleeSkillDataConfig : public SkillDataConfig {
 public:
  // No range field is needed: the reach is read from the owner's AttackComp at the time of the
  // blow.
  SIM_CONFIG(MeleeSkillDataConfig, SkillDataConfig, SIM_NO_FIELDS)

  // Defined in simulation/combat/skills/.
  void UpdateSkill(Frame& f, EntityHandle skillEntityRef, SkillFieldsInfoComp& skillComp) const override;
  // Called once the range test has passed, so an override need not repeat it. The skill is
  // deactivated straight after, hit or miss.
  virtual void Hit(Frame& f, EntityHandle skillEntityRef, SkillFieldsInfoComp& skillComp) const;
};

class SimpleMeleeSkill : public MeleeSkillDataConfig {
 public:
  SIM_CONFIG(SimpleMeleeSkill, MeleeSkillDataConfig, SIM_NO_FIELDS)
};

#define SIM_CONFIG_FIELDS_DamageOverlapActiveSkill(F) F(Fixed, Radius)
// Waits for CastSkillTime, strikes once around the owner, then cools down before resetting the
// owner's passive count and removing itself. The strike skips walls without using up AmountTarget:
// with 3, three other entities are struck even if a wall comes first.
class DamageOverlapActiveSkill : public SkillDataConfig {
 public:
  SIM_CONFIG(DamageOverlapActiveSkill, SkillDataConfig, SIM_CONFIG_FIELDS_DamageOverlapActiveSkill)

  // Defined in simulation/combat/skills/.
  void ActiveSkill(Frame& f, EntityHandle skillEntityRef, SkillFieldsInfoComp& skillComp) const override;
  // Runs one step per call, so the cool-down starts on the call after the strike. The owner is
  // tested first: once it is gone, the skill is removed in whatever step it is.
  void UpdateSkill(Frame& f, EntityHandle skillEntityRef, SkillFieldsInfoComp& skillComp) const override;
  // The part the chain skill replaces while keeping activation and cool-down. An override must set
  // END_SKILL when done, or it is called again on each update.
  virtual void UpdateActiveTime(Frame& f, EntityHandle skillEntityRef, SkillFieldsInfoComp& skillComp) const;
  // Counts up in the component towards the config's ActivationTime. From zero, with a time of 2
  // and ticks of 0.5, four calls add time and the fifth ends the skill.
  virtual void UpdateEndTime(Frame& f, EntityHandle skillEntityRef, SkillFieldsInfoComp& skillComp) const;
};

class SimpleDamageOverlapActiveSkill : public DamageOverlapActiveSkill {
 public:
  SIM_CONFIG(SimpleDamageOverlapActiveSkill, DamageOverlapActiveSkill, SIM_NO_FIELDS)
};

#define SIM_CONFIG_FIELDS_DamageUpdateOverLapSkill(F) F(Fixed, Radius) F(Fixed, Interval)
// Here END_SKILL is the pause between pulses, not the end of the skill; the cool-down at the end
// of each update limits its life. Pulses are centred on the skill entity, not the owner. The taker
// count is cleared at activation and not between pulses, so a non-zero AmountTarget caps the hits
// of the whole cast.
class DamageUpdateOverLapSkill : public SkillDataConfig {
 public:
  SIM_CONFIG(DamageUpdateOverLapSkill, SkillDataConfig, SIM_CONFIG_FIELDS_DamageUpdateOverLapSkill)

  // Defined in simulation/combat/skills/.
  void ActiveSkill(Frame& f, EntityHandle skillEntityRef, SkillFieldsInfoComp& skillComp) const override;
  // Leaving the pause takes a call of its own: with Interval 1 and ticks of 0.25, four calls add
  // time, the fifth switches the step and the sixth strikes.
  void UpdateSkill(Frame& f, EntityHandle skillEntityRef, SkillFieldsInfoComp& skillComp) const override;
};

class ActiveBuffOverlapWhenDoneCastHaveCoolDownSkill : public SkillDataConfig {
 public:
  SIM_CONFIG(ActiveBuffOverlapWhenDoneCastHaveCoolDownSkill, SkillDataConfig, SIM_NO_FIELDS)
};

}  // namespace Sim
