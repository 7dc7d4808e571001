#pragma once
// Attack-logic configs: the attack hooks that turn attack events into skill casts and passives.
#include "simulation/schema/config/ConfigClass.h"

namespace Sim {

// One passive: the skill it casts, the event it fires on, its limit and its chance (0 = always).
#define SIM_FIELDS_PassiveInfo(F) \
  F(AssetRefSkillDataConfig, SkillDataPassive) F(PassiveType, PassiveType) F(i32, LimitActive) F(Fixed, PercentActivePassive)
struct PassiveInfo {
  SIM_VALUE_RECORD(PassiveInfo, SIM_FIELDS_PassiveInfo)
};

// The passives of one star level.
#define SIM_FIELDS_PassiveWithStar(F) F(List<PassiveInfo>, PassiveSkillData) F(byte, BlockElement)
struct PassiveWithStar {
  SIM_VALUE_RECORD(PassiveWithStar, SIM_FIELDS_PassiveWithStar)
};

#define SIM_CONFIG_FIELDS_AttackCompLogicConfig(F) F(AssetRefSkillDataConfig, BaseSkillDataTroop)
class AttackCompLogicConfig : public ConfigAsset {
 public:
  SIM_CONFIG(AttackCompLogicConfig, ConfigAsset, SIM_CONFIG_FIELDS_AttackCompLogicConfig)

  virtual void OnAttack(Frame&, EntityHandle /*Owner*/, EntityHandle /*Target*/, Fixed /*Value*/) const {}
  virtual void OnBeforeAttack(Frame&, EntityHandle /*Owner*/, EntityHandle /*Target*/, Fixed /*Value*/) const {}
  virtual void OnAfterAttack(Frame&, EntityHandle /*Owner*/, EntityHandle /*Target*/, Fixed /*Value*/) const {}
  virtual void OnFoundTarget(Frame&, EntityHandle /*Owner*/, EntityHandle /*Target*/, Fixed /*Value*/) const {}
  virtual void OnAfterGetHit(Frame&, EntityHandle /*Owner*/, EntityHandle /*Target*/, Fixed /*Value*/) const {}
  virtual void OnSpawn(Frame&, EntityHandle /*Owner*/, EntityHandle /*Target*/, Fixed /*Value*/) const {}
  virtual void OnAfteHitTarget(Frame&, EntityHandle /*Owner*/, EntityHandle /*Target*/, Fixed /*Value*/) const {}
};

#define SIM_CONFIG_FIELDS_AttackConfigWithPassiveConfig(F) F(List<PassiveInfo>, PassiveSkillData)
class AttackConfigWithPassiveConfig : public AttackCompLogicConfig {
 public:
  SIM_CONFIG(AttackConfigWithPassiveConfig, AttackCompLogicConfig, SIM_CONFIG_FIELDS_AttackConfigWithPassiveConfig)

  virtual void OnDoPassiveSkill(Frame&, const PassiveInfo& /*Passive*/, EntityHandle /*Owner*/, EntityHandle /*Target*/,
                                Fixed /*Value*/, PassiveType /*type*/) const {}
};

#define SIM_CONFIG_FIELDS_AttackConfigControlByMaxCountAttackConfig(F) F(byte, CountAttack) F(AssetRefSkillDataConfig, SkillToChange)
class AttackConfigControlByMaxCountAttackConfig : public AttackConfigWithPassiveConfig {
 public:
  SIM_CONFIG(AttackConfigControlByMaxCountAttackConfig, AttackConfigWithPassiveConfig,
             SIM_CONFIG_FIELDS_AttackConfigControlByMaxCountAttackConfig)
};

#define SIM_CONFIG_FIELDS_AttackConfigControlByPassiveConfig(F) \
  F(Fixed, PercentActivePassive) F(AssetRefSkillDataConfig, SkillToChange)
class AttackConfigControlByPassiveConfig : public AttackConfigWithPassiveConfig {
 public:
  SIM_CONFIG(AttackConfigControlByPassiveConfig, AttackConfigWithPassiveConfig,
             SIM_CONFIG_FIELDS_AttackConfigControlByPassiveConfig)
};

class AttackConfigPercentByPassiveConfig : public AttackConfigWithPassiveConfig {
 public:
  SIM_CONFIG(AttackConfigPercentByPassiveConfig, AttackConfigWithPassiveConfig, SIM_NO_FIELDS)
};

// PassiveWithStar: index = star level - 1.
#define SIM_CONFIG_FIELDS_AttackConfigWithPassiveByStarConfig(F) F(List<::Sim::PassiveWithStar>, PassiveWithStar)
class AttackConfigWithPassiveByStarConfig : public AttackCompLogicConfig {
 public:
  SIM_CONFIG(AttackConfigWithPassiveByStarConfig, AttackCompLogicConfig, SIM_CONFIG_FIELDS_AttackConfigWithPassiveByStarConfig)

  virtual void OnDoPassiveSkill(Frame&, const PassiveInfo& /*Passive*/, EntityHandle /*Owner*/, EntityHandle /*Target*/,
                                Fixed /*Value*/, PassiveType /*type*/) const {}
};

class SimpleAttackLogicConfig : public AttackCompLogicConfig {
 public:
  SIM_CONFIG(SimpleAttackLogicConfig, AttackCompLogicConfig, SIM_NO_FIELDS)
};

class SimpleAttackConfigWithPassive : public AttackConfigWithPassiveConfig {
 public:
  SIM_CONFIG(SimpleAttackConfigWithPassive, AttackConfigWithPassiveConfig, SIM_NO_FIELDS)
};

}  // namespace Sim
