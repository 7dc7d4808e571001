#pragma once
// Skill configs: a cast is a skill entity made from the skill's template, activated,
// updated every tick and deactivated by its skill config.
#include "simulation/schema/CombatComponents.h"
#include "simulation/schema/config/ConfigClass.h"

namespace Sim {

// One effect entry inside a skill: which effect, its view kind, duration, value and period.
#define SIM_FIELDS_SkillEffectDataConfig(F)                                                              \
  F(AttrEffectType, type) F(FrontFxType, fxType) F(Fixed, expireTime) F(Fixed, amount) F(Fixed, Interval) \
  F(EffectUpgradeType, upgradeType) F(Bool, IsInterval)
struct SkillEffectDataConfig {
  SIM_VALUE_RECORD(SkillEffectDataConfig, SIM_FIELDS_SkillEffectDataConfig)
};

// One star level's effect list.
#define SIM_FIELDS_SkillEffectDataConfigByLEVEL(F) F(List<SkillEffectDataConfig>, EffectByIndex)
struct SkillEffectDataConfigByLEVEL {
  SIM_VALUE_RECORD(SkillEffectDataConfigByLEVEL, SIM_FIELDS_SkillEffectDataConfigByLEVEL)
};

#define SIM_CONFIG_FIELDS_SkillDataConfig(F)                                                                \
  F(SkillType, skillType) F(Fixed, ActivationTime) F(SkillEffectDataConfig, CastingEffect) F(Fixed, CastSkillTime) \
  F(byte, AmountTarget) F(Bool, IsEgnoreCasting) F(Bool, IsCanCancelCasting)                                \
  F(AssetRefEntityPrototype, SkillEntityPrototype) F(List<SkillEffectDataConfigByLEVEL>, EffectDataUpgrade) \
  F(List<SkillEffectDataConfig>, effectDataForMine) F(List<SkillEffectDataConfig>, effectDataForEnemy)
class SkillDataConfig : public ConfigAsset {
 public:
  SIM_CONFIG(SkillDataConfig, ConfigAsset, SIM_CONFIG_FIELDS_SkillDataConfig)

  SkillDataConfig() { IsEgnoreCasting = true; }

  virtual void ActiveSkill(Frame&, EntityHandle /*skillEntity*/, SkillFieldsInfoComp& /*skillComp*/) const {}
  virtual void UpdateSkill(Frame&, EntityHandle /*skillEntity*/, SkillFieldsInfoComp& /*skillComp*/) const {}
  virtual void DeActiveSkill(Frame&, EntityHandle /*skillEntity*/, SkillFieldsInfoComp& /*skillComp*/) const {}
};

// The skill families the concrete Simple... classes are authored from (the buff and re-cast
// families are in simulation/combat/skills/buff/ and recast/).
class MeleeSkillDataConfig : public SkillDataConfig {
 public:
  SIM_CONFIG(MeleeSkillDataConfig, SkillDataConfig, SIM_NO_FIELDS)
};

class SimpleMeleeSkill : public MeleeSkillDataConfig {
 public:
  SIM_CONFIG(SimpleMeleeSkill, MeleeSkillDataConfig, SIM_NO_FIELDS)
};

class DamageOverlapActiveSkill : public SkillDataConfig {
 public:
  SIM_CONFIG(DamageOverlapActiveSkill, SkillDataConfig, SIM_NO_FIELDS)
};

class SimpleDamageOverlapActiveSkill : public DamageOverlapActiveSkill {
 public:
  SIM_CONFIG(SimpleDamageOverlapActiveSkill, DamageOverlapActiveSkill, SIM_NO_FIELDS)
};

class DamageUpdateOverLapSkill : public SkillDataConfig {
 public:
  SIM_CONFIG(DamageUpdateOverLapSkill, SkillDataConfig, SIM_NO_FIELDS)
};

class ActiveBuffOverlapWhenDoneCastHaveCoolDownSkill : public SkillDataConfig {
 public:
  SIM_CONFIG(ActiveBuffOverlapWhenDoneCastHaveCoolDownSkill, SkillDataConfig, SIM_NO_FIELDS)
};

}  // namespace Sim
