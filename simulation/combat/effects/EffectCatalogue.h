/*
 * Each effect class is a const behaviour with no fields of its own, driven in three steps:
 * GetRealValue turns a skill entry into a number once, ApplyEffectForPlayer acts on the taker with
 * that number, and RemoveEffectForOwner undoes it when the effect entity ends. A class overrides
 * only the steps where it differs from AttrEffectDataConfig. The state of a running effect sits in
 * AttrEffectFieldsComp, so one config can serve many takers at once. A new class also needs a line
 * in SIM_EFFECT_CLASSES, the list meant for the content loader.
 */
#pragma once
// The effect catalogue: the 26 effect behaviours and the four bases that give their default
// group. Only RIGHT_NOW changes how an effect is applied; the other groups are labels.
#include "simulation/schema/config/AttrEffectDataConfig.h"

namespace Sim {

// The constructor runs after the base's, so classes derived from this one start as
// ADVERSE_PHYSICAL unless something sets group later.
class AdverseEffectDataConfig : public AttrEffectDataConfig {
 public:
  SIM_CONFIG(AdverseEffectDataConfig, AttrEffectDataConfig, SIM_NO_FIELDS)
  AdverseEffectDataConfig() { group = AttrEffectGroup::ADVERSE_PHYSICAL; }
};
class BuffEffectDataConfig : public AttrEffectDataConfig {
 public:
  SIM_CONFIG(BuffEffectDataConfig, AttrEffectDataConfig, SIM_NO_FIELDS)
  BuffEffectDataConfig() { group = AttrEffectGroup::BUFF; }
};
class CastingEffectDataConfig : public AttrEffectDataConfig {
 public:
  SIM_CONFIG(CastingEffectDataConfig, AttrEffectDataConfig, SIM_NO_FIELDS)
  CastingEffectDataConfig() { group = AttrEffectGroup::CASTING; }
};
// Sets no group, so it keeps the one AttrEffectDataConfig starts with; the name alone doesn't make
// an effect immediate, the group RIGHT_NOW does.
class BaseOneTimeEffectDataConfig : public AttrEffectDataConfig {
 public:
  SIM_CONFIG(BaseOneTimeEffectDataConfig, AttrEffectDataConfig, SIM_NO_FIELDS)
};

// Order matters: here the handles run skill, taker, giver, while the apply step takes giver, then
// taker. All are EntityHandle, so swapped arguments still compile.
#define SIM_EFFECT_VALUE                                                                                  \
  Fixed GetRealValue(Frame& f, const SkillEffectDataConfig& entry, EntityHandle skill, EntityHandle take, \
                     EntityHandle give) const override;
#define SIM_EFFECT_APPLY \
  void ApplyEffectForPlayer(Frame& f, EntityHandle give, EntityHandle take, Fixed value) const override;
// Gets no giver, so an override has only the taker and the stored value to work with.
#define SIM_EFFECT_TAKE_BACK void RemoveEffectForOwner(Frame& f, EntityHandle take, Fixed value) const override;

// Has no value step of its own, so the damage is what the inherited GetRealValue returns.
class DamagedAmoutEffect : public AdverseEffectDataConfig {
 public:
  SIM_CONFIG(DamagedAmoutEffect, AdverseEffectDataConfig, SIM_NO_FIELDS)
  SIM_EFFECT_APPLY
};
class DamagedPercentEffect : public AdverseEffectDataConfig {
 public:
  SIM_CONFIG(DamagedPercentEffect, AdverseEffectDataConfig, SIM_NO_FIELDS)
  SIM_EFFECT_VALUE
  SIM_EFFECT_APPLY
};
// Scales with the giver's Damage, where DamagedPercentEffect scales with the Damage stored on the
// skill entity.
class DamagedBaseToGiveEffect : public AdverseEffectDataConfig {
 public:
  SIM_CONFIG(DamagedBaseToGiveEffect, AdverseEffectDataConfig, SIM_NO_FIELDS)
  SIM_EFFECT_VALUE
  SIM_EFFECT_APPLY
};
class DamagedBaseToTakerMaxHealthEffect : public AdverseEffectDataConfig {
 public:
  SIM_CONFIG(DamagedBaseToTakerMaxHealthEffect, AdverseEffectDataConfig, SIM_NO_FIELDS)
  SIM_EFFECT_VALUE
  SIM_EFFECT_APPLY
};
class DamagedOneHitEffect : public AdverseEffectDataConfig {
 public:
  SIM_CONFIG(DamagedOneHitEffect, AdverseEffectDataConfig, SIM_NO_FIELDS)
  SIM_EFFECT_VALUE
  SIM_EFFECT_APPLY
};
// With an interval the cut is taken back and made again each period, so the taker holds one cut,
// but CurSpeed drops to zero each time.
class SlowEffect : public AdverseEffectDataConfig {
 public:
  SIM_CONFIG(SlowEffect, AdverseEffectDataConfig, SIM_NO_FIELDS)
  SIM_EFFECT_VALUE
  SIM_EFFECT_APPLY
  SIM_EFFECT_TAKE_BACK
};
class DecreaseATKSpeedEffect : public AdverseEffectDataConfig {
 public:
  SIM_CONFIG(DecreaseATKSpeedEffect, AdverseEffectDataConfig, SIM_NO_FIELDS)
  SIM_EFFECT_VALUE
  SIM_EFFECT_APPLY
  SIM_EFFECT_TAKE_BACK
};
class StunEffect : public AdverseEffectDataConfig {
 public:
  SIM_CONFIG(StunEffect, AdverseEffectDataConfig, SIM_NO_FIELDS)
  SIM_EFFECT_APPLY
  SIM_EFFECT_TAKE_BACK
};
class CastingNormadEffect : public CastingEffectDataConfig {
 public:
  SIM_CONFIG(CastingNormadEffect, CastingEffectDataConfig, SIM_NO_FIELDS)
  SIM_EFFECT_APPLY
  SIM_EFFECT_TAKE_BACK
};
// Overrides nothing, so all three steps are the inherited ones.
class DamagedEffectDataConfig : public BaseOneTimeEffectDataConfig {
 public:
  SIM_CONFIG(DamagedEffectDataConfig, BaseOneTimeEffectDataConfig, SIM_NO_FIELDS)
};
// No take-back, so healed points stay; under an interval each period heals the amount fixed at the
// start, not a new share of current health.
class HealingPercentEffect : public BuffEffectDataConfig {
 public:
  SIM_CONFIG(HealingPercentEffect, BuffEffectDataConfig, SIM_NO_FIELDS)
  SIM_EFFECT_VALUE
  SIM_EFFECT_APPLY
};
// Its value comes from the taker's cost, but the gold goes to the shared GameController, not to
// the taker.
class ExtraCoin : public BuffEffectDataConfig {
 public:
  SIM_CONFIG(ExtraCoin, BuffEffectDataConfig, SIM_NO_FIELDS)
  SIM_EFFECT_VALUE
  SIM_EFFECT_APPLY
};
class BuffATKSpeedPercentEffect : public BuffEffectDataConfig {
 public:
  SIM_CONFIG(BuffATKSpeedPercentEffect, BuffEffectDataConfig, SIM_NO_FIELDS)
  SIM_EFFECT_VALUE
  SIM_EFFECT_APPLY
  SIM_EFFECT_TAKE_BACK
};
// Kept: a new application takes its share of the already raised speed, while interval repeats add
// the same stored value.
class BuffATKSPEEDPercentWithoutRemoveEffect : public BuffEffectDataConfig {
 public:
  SIM_CONFIG(BuffATKSPEEDPercentWithoutRemoveEffect, BuffEffectDataConfig, SIM_NO_FIELDS)
  SIM_EFFECT_VALUE
  SIM_EFFECT_APPLY
};
class BuffATKRANGEPercentWithoutRemoveEffect : public BuffEffectDataConfig {
 public:
  SIM_CONFIG(BuffATKRANGEPercentWithoutRemoveEffect, BuffEffectDataConfig, SIM_NO_FIELDS)
  SIM_EFFECT_VALUE
  SIM_EFFECT_APPLY
};
class BuffDamageUpPercentEffect : public BuffEffectDataConfig {
 public:
  SIM_CONFIG(BuffDamageUpPercentEffect, BuffEffectDataConfig, SIM_NO_FIELDS)
  SIM_EFFECT_VALUE
  SIM_EFFECT_APPLY
  SIM_EFFECT_TAKE_BACK
};
// Takes its share of MaxDamage but adds it to Damage, so repeats don't compound through it: with
// MaxDamage 100 and amount 0.1 each application adds 10.
class BuffDamageUpPercentWithoutRemoveEffect : public BuffEffectDataConfig {
 public:
  SIM_CONFIG(BuffDamageUpPercentWithoutRemoveEffect, BuffEffectDataConfig, SIM_NO_FIELDS)
  SIM_EFFECT_VALUE
  SIM_EFFECT_APPLY
};
// Adds to DamageBuilding on AttackComp, a stat apart from Damage, using the inherited value step.
class BuffDamageBuildingUpPercentWithoutRemoveEffect : public BuffEffectDataConfig {
 public:
  SIM_CONFIG(BuffDamageBuildingUpPercentWithoutRemoveEffect, BuffEffectDataConfig, SIM_NO_FIELDS)
  SIM_EFFECT_APPLY
};
class BuffCritChanceWithoutRemoveAmountEffect : public BuffEffectDataConfig {
 public:
  SIM_CONFIG(BuffCritChanceWithoutRemoveAmountEffect, BuffEffectDataConfig, SIM_NO_FIELDS)
  SIM_EFFECT_APPLY
};
// Adds to the block chance, while BuffBlockDamageChance overwrites the same field, so the order
// decides the result: from 0.1, adding 0.2 and then setting 0.25 gives 0.25, the other way round
// 0.45.
class BuffBlockChanceWithoutRemoveAmountEffect : public BuffEffectDataConfig {
 public:
  SIM_CONFIG(BuffBlockChanceWithoutRemoveAmountEffect, BuffEffectDataConfig, SIM_NO_FIELDS)
  SIM_EFFECT_APPLY
};
class BuffBlockDamageChance : public BuffEffectDataConfig {
 public:
  SIM_CONFIG(BuffBlockDamageChance, BuffEffectDataConfig, SIM_NO_FIELDS)
  SIM_EFFECT_APPLY
};
class BuffBlockDamageRate : public BuffEffectDataConfig {
 public:
  SIM_CONFIG(BuffBlockDamageRate, BuffEffectDataConfig, SIM_NO_FIELDS)
  SIM_EFFECT_APPLY
};
class BuffMaxHealthUpPercentEffect : public BuffEffectDataConfig {
 public:
  SIM_CONFIG(BuffMaxHealthUpPercentEffect, BuffEffectDataConfig, SIM_NO_FIELDS)
  SIM_EFFECT_VALUE
  SIM_EFFECT_APPLY
  SIM_EFFECT_TAKE_BACK
};
class BuffMaxHealthPercentWithoutRemoveEffect : public BuffEffectDataConfig {
 public:
  SIM_CONFIG(BuffMaxHealthPercentWithoutRemoveEffect, BuffEffectDataConfig, SIM_NO_FIELDS)
  SIM_EFFECT_VALUE
  SIM_EFFECT_APPLY
};
class BuffSpeedUpPercentEffect : public BuffEffectDataConfig {
 public:
  SIM_CONFIG(BuffSpeedUpPercentEffect, BuffEffectDataConfig, SIM_NO_FIELDS)
  SIM_EFFECT_VALUE
  SIM_EFFECT_APPLY
  SIM_EFFECT_TAKE_BACK
};
// Differs from BuffSpeedUpPercentEffect only in lacking the take-back.
class BuffSpeedUpPercentWithoutRemoveEffect : public BuffEffectDataConfig {
 public:
  SIM_CONFIG(BuffSpeedUpPercentWithoutRemoveEffect, BuffEffectDataConfig, SIM_NO_FIELDS)
  SIM_EFFECT_VALUE
  SIM_EFFECT_APPLY
};

#undef SIM_EFFECT_VALUE
#undef SIM_EFFECT_APPLY
#undef SIM_EFFECT_TAKE_BACK

// Every concrete effect class, for the content loader: X(Class).
#define SIM_EFFECT_CLASSES(X)                       \
  X(DamagedAmoutEffect)                             \
  X(DamagedPercentEffect)                           \
  X(DamagedBaseToGiveEffect)                        \
  X(DamagedBaseToTakerMaxHealthEffect)              \
  X(DamagedOneHitEffect)                            \
  X(SlowEffect)                                     \
  X(DecreaseATKSpeedEffect)                         \
  X(StunEffect)                                     \
  X(CastingNormadEffect)                            \
  X(DamagedEffectDataConfig)                        \
  X(HealingPercentEffect)                           \
  X(ExtraCoin)                                      \
  X(BuffATKSpeedPercentEffect)                      \
  X(BuffATKSPEEDPercentWithoutRemoveEffect)         \
  X(BuffATKRANGEPercentWithoutRemoveEffect)         \
  X(BuffDamageUpPercentEffect)                      \
  X(BuffDamageUpPercentWithoutRemoveEffect)         \
  X(BuffDamageBuildingUpPercentWithoutRemoveEffect) \
  X(BuffCritChanceWithoutRemoveAmountEffect)        \
  X(BuffBlockChanceWithoutRemoveAmountEffect)       \
  X(BuffBlockDamageChance)                          \
  X(BuffBlockDamageRate)                            \
  X(BuffMaxHealthUpPercentEffect)                   \
  X(BuffMaxHealthPercentWithoutRemoveEffect)        \
  X(BuffSpeedUpPercentEffect)                       \
  X(BuffSpeedUpPercentWithoutRemoveEffect)

}  // namespace Sim
