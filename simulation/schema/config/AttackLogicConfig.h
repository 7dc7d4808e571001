/*
 * Defines the family of attack behaviours as shared config assets: OnAttack casts a skill, and the
 * event hooks give a behaviour its chance to fire passives. The base class leaves the hooks empty.
 * Two separate branches override them, one with a single passive list and one with a list per star
 * level, and both route the cast through OnDoPassiveSkill. Every operation is const and takes the
 * owner and target as handles, so one asset can serve many units and anything that changes per
 * unit has to live outside it.
 */
#pragma once
// Attack-logic configs: the attack hooks that turn attack events into skill casts and passives.
#include "simulation/schema/config/ConfigClass.h"

namespace Sim {

// One passive: the skill it casts, the event it fires on, its limit and its chance (0 = always).
#define SIM_FIELDS_PassiveInfo(F)              \
  F(AssetRefSkillDataConfig, SkillDataPassive) \
  F(PassiveType, PassiveType) F(i32, LimitActive) F(Fixed, PercentActivePassive)
struct PassiveInfo {
  SIM_VALUE_RECORD(PassiveInfo, SIM_FIELDS_PassiveInfo)
};

// The passives of one star level.
#define SIM_FIELDS_PassiveWithStar(F) F(List<PassiveInfo>, PassiveSkillData) F(byte, BlockElement)
struct PassiveWithStar {
  SIM_VALUE_RECORD(PassiveWithStar, SIM_FIELDS_PassiveWithStar)
};

// The six event hooks turned into passives, and the passive cast (both passive families).
#define SIM_PASSIVE_HOOKS                                                                                      \
  void OnBeforeAttack(Frame& f, EntityHandle Owner, EntityHandle Target, Fixed Value) const override;          \
  void OnAfterAttack(Frame& f, EntityHandle Owner, EntityHandle Target, Fixed Value) const override;           \
  void OnFoundTarget(Frame& f, EntityHandle Owner, EntityHandle Target, Fixed Value) const override;           \
  void OnAfterGetHit(Frame& f, EntityHandle Owner, EntityHandle Target, Fixed Value) const override;           \
  void OnSpawn(Frame& f, EntityHandle Owner, EntityHandle Target, Fixed Value) const override;                 \
  void OnAfteHitTarget(Frame& f, EntityHandle Owner, EntityHandle Target, Fixed Value) const override;         \
  virtual void OnDoPassiveSkill(Frame& f, const PassiveInfo& Passive, EntityHandle Owner, EntityHandle Target, \
                                Fixed Value, PassiveType type) const;

#define SIM_CONFIG_FIELDS_AttackCompLogicConfig(F) F(AssetRefSkillDataConfig, BaseSkillDataTroop)
// Root of the family. It can be used as it is: the base attack works without any passive, because
// each hook has an empty body.
class AttackCompLogicConfig : public ConfigAsset {
 public:
  SIM_CONFIG(AttackCompLogicConfig, ConfigAsset, SIM_CONFIG_FIELDS_AttackCompLogicConfig)

  // The base attack (simulation/combat/attack/): cast BaseSkillDataTroop, then OnBeforeAttack.
  virtual void OnAttack(Frame& f, EntityHandle Owner, EntityHandle Target, Fixed Value) const;
  // Called from the base OnAttack after the skill cast, despite its name, so an override cannot
  // count on running before that cast.
  virtual void OnBeforeAttack(Frame&, EntityHandle /*Owner*/, EntityHandle /*Target*/, Fixed /*Value*/) const {}
  virtual void OnAfterAttack(Frame&, EntityHandle /*Owner*/, EntityHandle /*Target*/, Fixed /*Value*/) const {}
  virtual void OnFoundTarget(Frame&, EntityHandle /*Owner*/, EntityHandle /*Target*/, Fixed /*Value*/) const {}
  virtual void OnAfterGetHit(Frame&, EntityHandle /*Owner*/, EntityHandle /*Target*/, Fixed /*Value*/) const {}
  virtual void OnSpawn(Frame&, EntityHandle /*Owner*/, EntityHandle /*Target*/, Fixed /*Value*/) const {}
  // Overrides must use this exact spelling; SIM_PASSIVE_HOOKS does, and its override keyword turns
  // a mismatch into a compile error.
  virtual void OnAfteHitTarget(Frame&, EntityHandle /*Owner*/, EntityHandle /*Target*/, Fixed /*Value*/) const {}
};

#define SIM_CONFIG_FIELDS_AttackConfigWithPassiveConfig(F) F(List<PassiveInfo>, PassiveSkillData)
// Adds one passive list that applies at every star level. The base OnAttack is kept, so subclasses
// can vary the attack and the passives independently.
class AttackConfigWithPassiveConfig : public AttackCompLogicConfig {
 public:
  // The second argument must name the real base class, because VisitConfigFields follows it to
  // reach inherited fields: here BaseSkillDataTroop first, then PassiveSkillData.
  SIM_CONFIG(AttackConfigWithPassiveConfig, AttackCompLogicConfig, SIM_CONFIG_FIELDS_AttackConfigWithPassiveConfig)

  // Defined in simulation/combat/attack/.
  SIM_PASSIVE_HOOKS
  const PassiveInfo* GetPassiveByType(PassiveType type) const;
  // Takes the event's kind as an argument, so it needs no variant per hook.
  void DoPassive(Frame& f, EntityHandle Owner, EntityHandle Target, Fixed Value, PassiveType type) const;
};

#define SIM_CONFIG_FIELDS_AttackConfigControlByMaxCountAttackConfig(F) \
  F(byte, CountAttack) F(AssetRefSkillDataConfig, SkillToChange)
// Replaces only the attack itself and inherits the passive hooks. CountAttack is authored data,
// and OnAttack is const, so a running attack count cannot be kept in this object. The field order
// is BaseSkillDataTroop, PassiveSkillData, CountAttack, SkillToChange.
class AttackConfigControlByMaxCountAttackConfig : public AttackConfigWithPassiveConfig {
 public:
  SIM_CONFIG(AttackConfigControlByMaxCountAttackConfig, AttackConfigWithPassiveConfig,
             SIM_CONFIG_FIELDS_AttackConfigControlByMaxCountAttackConfig)

  void OnAttack(Frame& f, EntityHandle Owner, EntityHandle Target, Fixed Value) const override;
};

#define SIM_CONFIG_FIELDS_AttackConfigControlByPassiveConfig(F) \
  F(Fixed, PercentActivePassive) F(AssetRefSkillDataConfig, SkillToChange)
// This PercentActivePassive belongs to the config as a whole and is separate from the field of the
// same name in each PassiveInfo of the inherited list.
class AttackConfigControlByPassiveConfig : public AttackConfigWithPassiveConfig {
 public:
  SIM_CONFIG(AttackConfigControlByPassiveConfig, AttackConfigWithPassiveConfig,
             SIM_CONFIG_FIELDS_AttackConfigControlByPassiveConfig)

  void OnAttack(Frame& f, EntityHandle Owner, EntityHandle Target, Fixed Value) const override;
};

// Changes only how a passive is cast; the attack, the hooks and the passive lookup stay those of
// the base class.
class AttackConfigPercentByPassiveConfig : public AttackConfigWithPassiveConfig {
 public:
  // Needed even without own fields: otherwise SchemaSelf would be the inherited one and the
  // static_assert in VisitConfigFields would fail.
  SIM_CONFIG(AttackConfigPercentByPassiveConfig, AttackConfigWithPassiveConfig, SIM_NO_FIELDS)

  void OnDoPassiveSkill(Frame& f, const PassiveInfo& Passive, EntityHandle Owner, EntityHandle Target, Fixed Value,
                        PassiveType type) const override;
};

// PassiveWithStar: index = star level - 1.
#define SIM_CONFIG_FIELDS_AttackConfigWithPassiveByStarConfig(F) F(List<::Sim::PassiveWithStar>, PassiveWithStar)
// Derives from the root, not from AttackConfigWithPassiveConfig, so it has no flat passive list.
// By the index rule, star 1 uses entry 0 and star 3 uses entry 2; star 0 has no entry.
class AttackConfigWithPassiveByStarConfig : public AttackCompLogicConfig {
 public:
  SIM_CONFIG(AttackConfigWithPassiveByStarConfig, AttackCompLogicConfig,
             SIM_CONFIG_FIELDS_AttackConfigWithPassiveByStarConfig)

  // Defined in simulation/combat/attack/.
  void OnAttack(Frame& f, EntityHandle Owner, EntityHandle Target, Fixed Value) const override;
  // Declares a second, independent OnDoPassiveSkill virtual, as the root has none. Changing the
  // one in the flat-list branch does not affect this branch.
  SIM_PASSIVE_HOOKS
  int GetAmountPassiveByType(byte Star, PassiveType Type) const;
  // Returns copies, and possibly several, whereas the flat-list branch returns a pointer to a
  // single passive.
  std::vector<PassiveInfo> GetPassiveByType(byte Star, PassiveType type) const;
  void OnDoPassiveByType(Frame& f, EntityHandle Owner, EntityHandle Target, Fixed Value, PassiveType Type) const;
};

// Adds nothing to the root, so its hooks stay empty and no passive fires from them.
class SimpleAttackLogicConfig : public AttackCompLogicConfig {
 public:
  SIM_CONFIG(SimpleAttackLogicConfig, AttackCompLogicConfig, SIM_NO_FIELDS)
};

// Same behaviour as its base under its own schema name, with the passive hooks active.
class SimpleAttackConfigWithPassive : public AttackConfigWithPassiveConfig {
 public:
  SIM_CONFIG(SimpleAttackConfigWithPassive, AttackConfigWithPassiveConfig, SIM_NO_FIELDS)
};

}  // namespace Sim
