// The effect behaviours: the value each works out when applied, what it does to the taker
// and what it takes back at its end. A "kept" effect takes nothing back (the base's take-back).
#include "platform/sim/Frame.h"
#include "simulation/combat/effects/EffectStats.h"
#include "simulation/schema/CombatComponents.h"
#include "simulation/combat/effects/EffectCatalogue.h"
#include "simulation/schema/config/TroopStatsDataConfig.h"
#include "simulation/schema/config/GameDataConfig.h"
#include "simulation/schema/config/GoldLimit.h"
#include "simulation/schema/GameSchema.h"
#include "simulation/schema/Signals.h"

namespace Sim {

using namespace EffectStats;

// The common shapes: a share of one of the taker's stats as the value, adding the value to a
// stat, and subtracting it again at the end.
#define SIM_SHARE_OF_TAKER(Class, Stat)                                                                    \
  Fixed Class::GetRealValue(Frame& f, const SkillEffectDataConfig& entry, EntityHandle, EntityHandle take, \
                            EntityHandle) const {                                                          \
    return Share(Stat(f, take), entry.amount);                                                             \
  }
#define SIM_APPLY_ADDS(Class, Stat) \
  void Class::ApplyEffectForPlayer(Frame& f, EntityHandle, EntityHandle take, Fixed v) const { Add(Stat(f, take), v); }
// Takes back the stored value, not a fresh share, so the stat returns to where it was: speed 10
// with amount 0.2 gives v = 2, goes to 12 and comes back to 10; a fresh share of 12 would take
// 2.4.
#define SIM_TAKE_BACK_SUBTRACTS(Class, Stat) \
  void Class::RemoveEffectForOwner(Frame& f, EntityHandle take, Fixed v) const { Add(Stat(f, take), -v); }

// --- damage: all damage of the battle starts here and goes through the taker's intake ------------
namespace {
// The signal takes the taker before the giver, the reverse of this function's order.
void Deal(Frame& f, EntityHandle giver, EntityHandle taker, Fixed damage) {
  GameSignals::OnDamaged(f, damage, taker, giver);
}
}  // namespace

#define SIM_APPLY_DEALS_DAMAGE(Class)                                                               \
  void Class::ApplyEffectForPlayer(Frame& f, EntityHandle give, EntityHandle take, Fixed v) const { \
    Deal(f, give, take, v);                                                                         \
  }
SIM_APPLY_DEALS_DAMAGE(DamagedAmoutEffect)
SIM_APPLY_DEALS_DAMAGE(DamagedPercentEffect)
SIM_APPLY_DEALS_DAMAGE(DamagedBaseToGiveEffect)
SIM_APPLY_DEALS_DAMAGE(DamagedBaseToTakerMaxHealthEffect)
SIM_APPLY_DEALS_DAMAGE(DamagedOneHitEffect)

Fixed DamagedPercentEffect::GetRealValue(Frame& f, const SkillEffectDataConfig& entry, EntityHandle skill, EntityHandle,
                                         EntityHandle) const {
  // The skill's damage is read from the skill entity when the effect is applied, so later
  // re-applications don't need that entity; without the component the hit is worth 0. Damage 200
  // with amount 0.5 gives 100.
  const SkillFieldsInfoComp* fields = f.Get<SkillFieldsInfoComp>(skill);
  return fields ? fields->Damage * entry.amount : Fixed::Zero();
}
Fixed DamagedBaseToGiveEffect::GetRealValue(Frame& f, const SkillEffectDataConfig& entry, EntityHandle, EntityHandle,
                                            EntityHandle give) const {
  // The giver's current Damage, so buffs on it at that moment count; a giver without AttackComp
  // gives 0.
  return Share(Damage(f, give), entry.amount);
}
// Measured on the maximum, so wounds don't weaken it: a maximum of 1000 and amount 0.1 give 100 at
// any health.
SIM_SHARE_OF_TAKER(DamagedBaseToTakerMaxHealthEffect, MaxHealth)
Fixed DamagedOneHitEffect::GetRealValue(Frame&, const SkillEffectDataConfig&, EntityHandle, EntityHandle,
                                        EntityHandle) const {
  // A fixed value: the entry's amount plays no part.
  return Fixed::FromInt(50000);
}

// --- movement and attack speed ------------------------------------------------------------------
SIM_SHARE_OF_TAKER(SlowEffect, MaxSpeed)
void SlowEffect::ApplyEffectForPlayer(Frame& f, EntityHandle, EntityHandle take, Fixed v) const {
  // The value is a share of MaxSpeed before the cut: 5 with amount 0.4 gives 2 and leaves 3.
  if (MoveComp* move = f.Get<MoveComp>(take)) {
    move->MaxSpeed -= v;
    move->CurSpeed = Fixed::Zero();  // halts, then speeds up again to the lowered top speed
  }
}
void SlowEffect::RemoveEffectForOwner(Frame& f, EntityHandle take, Fixed v) const { Add(MaxSpeed(f, take), v); }

SIM_SHARE_OF_TAKER(DecreaseATKSpeedEffect, AttackSpeed)
void DecreaseATKSpeedEffect::ApplyEffectForPlayer(Frame& f, EntityHandle, EntityHandle take, Fixed v) const {
  Add(AttackSpeed(f, take), -v);
}
void DecreaseATKSpeedEffect::RemoveEffectForOwner(Frame& f, EntityHandle take, Fixed v) const {
  Add(AttackSpeed(f, take), v);
}

// Shares are taken of the speed as it stands, so stacked buffs compound: 1 with 0.2 twice goes to
// 1.2, then 1.44. Taking back 0.2 and 0.24, in either order, leads back to 1.
SIM_SHARE_OF_TAKER(BuffATKSpeedPercentEffect, AttackSpeed)
SIM_APPLY_ADDS(BuffATKSpeedPercentEffect, AttackSpeed)
SIM_TAKE_BACK_SUBTRACTS(BuffATKSpeedPercentEffect, AttackSpeed)

SIM_SHARE_OF_TAKER(BuffATKSPEEDPercentWithoutRemoveEffect, AttackSpeed)
void BuffATKSPEEDPercentWithoutRemoveEffect::ApplyEffectForPlayer(Frame& f, EntityHandle, EntityHandle take,
                                                                  Fixed v) const {
  // Both fields rise by the same share of AttackSpeed, and with no take-back override both rises
  // stay.
  Add(MaxAttackSpeed(f, take), v);
  Add(AttackSpeed(f, take), v);
}

SIM_SHARE_OF_TAKER(BuffSpeedUpPercentEffect, MaxSpeed)
SIM_APPLY_ADDS(BuffSpeedUpPercentEffect, MaxSpeed)
SIM_TAKE_BACK_SUBTRACTS(BuffSpeedUpPercentEffect, MaxSpeed)

SIM_SHARE_OF_TAKER(BuffSpeedUpPercentWithoutRemoveEffect, MaxSpeed)
SIM_APPLY_ADDS(BuffSpeedUpPercentWithoutRemoveEffect, MaxSpeed)

// --- effect states --------------------------------------------------------------------------------
void StunEffect::ApplyEffectForPlayer(Frame& f, EntityHandle, EntityHandle take, Fixed) const {
  // The value is unused: the state is a flag on the taker's controller, and a taker without one is
  // not stunned.
  AttrEffectController::SetStunEffect(f, take);
}
void StunEffect::RemoveEffectForOwner(Frame& f, EntityHandle take, Fixed) const {
  AttrEffectController::RemoveStunEffect(f, take);
}
void CastingNormadEffect::ApplyEffectForPlayer(Frame& f, EntityHandle, EntityHandle take, Fixed) const {
  // Blocks movement but leaves the attack switches alone.
  AttrEffectController::SetCastingNormad(f, take);
}
void CastingNormadEffect::RemoveEffectForOwner(Frame& f, EntityHandle take, Fixed) const {
  AttrEffectController::RemoveCastingNormad(f, take);
}

// --- attack stats ----------------------------------------------------------------------------------
SIM_SHARE_OF_TAKER(BuffATKRANGEPercentWithoutRemoveEffect, AttackRange)
SIM_APPLY_ADDS(BuffATKRANGEPercentWithoutRemoveEffect, AttackRange)

SIM_SHARE_OF_TAKER(BuffDamageUpPercentEffect, Damage)
SIM_APPLY_ADDS(BuffDamageUpPercentEffect, Damage)
SIM_TAKE_BACK_SUBTRACTS(BuffDamageUpPercentEffect, Damage)

SIM_SHARE_OF_TAKER(BuffDamageUpPercentWithoutRemoveEffect, MaxDamage)
SIM_APPLY_ADDS(BuffDamageUpPercentWithoutRemoveEffect, Damage)

SIM_APPLY_ADDS(BuffDamageBuildingUpPercentWithoutRemoveEffect, DamageBuilding)
SIM_APPLY_ADDS(BuffCritChanceWithoutRemoveAmountEffect, CritChance)

// --- health and blocking ------------------------------------------------------------------------------
SIM_APPLY_ADDS(BuffBlockChanceWithoutRemoveAmountEffect, BlockChance)
void BuffBlockDamageChance::ApplyEffectForPlayer(Frame& f, EntityHandle, EntityHandle take, Fixed v) const {
  // Sets the chance instead of adding, so it replaces whatever
  // BuffBlockChanceWithoutRemoveAmountEffect had added to the same field before.
  if (Fixed* chance = BlockChance(f, take)) *chance = v;
}
SIM_APPLY_ADDS(BuffBlockDamageRate, BlockRate)

SIM_SHARE_OF_TAKER(HealingPercentEffect, HealthValue)  // a share of what is left, not of the maximum
void HealingPercentEffect::ApplyEffectForPlayer(Frame& f, EntityHandle, EntityHandle take, Fixed v) const {
  if (HealthComp* health = f.Get<HealthComp>(take)) {
    // 40 of 100 with amount 0.5 heals 20 to reach 60; 80 would reach 120 and is cut to 100. At
    // zero health the share is 0, so nothing is healed.
    health->HealthValue += v;
    if (health->HealthValue >= health->MaxHealth) health->HealthValue = health->MaxHealth;
  }
}

SIM_SHARE_OF_TAKER(BuffMaxHealthUpPercentEffect, MaxHealth)
void BuffMaxHealthUpPercentEffect::ApplyEffectForPlayer(Frame& f, EntityHandle, EntityHandle take, Fixed v) const {
  if (HealthComp* health = f.Get<HealthComp>(take)) {
    // Both rise by the same number, so the health missing stays the same: 60 of 100 with v = 20
    // becomes 80 of 120.
    health->MaxHealth += v;
    health->HealthValue += v;
  }
}
// A unit at full health stays at full health; a wounded one keeps its hit points up to the new maximum.
void BuffMaxHealthUpPercentEffect::RemoveEffectForOwner(Frame& f, EntityHandle take, Fixed v) const {
  if (HealthComp* health = f.Get<HealthComp>(take)) {
    // Full health has to be tested before the maximum drops. With v = 20, 120 of 120 ends at 100
    // of 100, 110 of 120 is capped at 100, and 80 of 120 stays at 80.
    if (health->HealthValue == health->MaxHealth) health->HealthValue -= v;
    health->MaxHealth -= v;
    if (health->HealthValue >= health->MaxHealth) health->HealthValue = health->MaxHealth;
  }
}

SIM_SHARE_OF_TAKER(BuffMaxHealthPercentWithoutRemoveEffect, MaxHealth)
void BuffMaxHealthPercentWithoutRemoveEffect::ApplyEffectForPlayer(Frame& f, EntityHandle, EntityHandle take,
                                                                   Fixed v) const {
  if (HealthComp* health = f.Get<HealthComp>(take)) {
    // Also heals fully: 30 of 100 with v = 50 becomes 150 of 150.
    health->MaxHealth += v;
    health->HealthValue = health->MaxHealth;
  }
}

// --- gold -------------------------------------------------------------------------------------------
Fixed ExtraCoin::GetRealValue(Frame& f, const SkillEffectDataConfig& entry, EntityHandle, EntityHandle take,
                              EntityHandle) const {
  // The base is the taker's own price: Cost 10, PercentCostDie 0.5 and amount 2 give 10. A taker
  // without TroopStats or its config is worth 0.
  const TroopStats* stats = f.Get<TroopStats>(take);
  const TroopStatsDataConfig* troop = stats ? f.FindAsset(stats->TroopConfig) : nullptr;
  return troop ? Fixed::FromInt(troop->Cost) * troop->PercentCostDie * entry.amount : Fixed::Zero();
}
// The gold goes to the player whatever the sides.
void ExtraCoin::ApplyEffectForPlayer(Frame& f, EntityHandle, EntityHandle, Fixed v) const {
  GameController& game = GlobalGameController(f);
  const GameDataConfig* rules = f.FindAsset(game.GameData);
  // Without the rules the limit can't be worked out, so no gold is paid at all.
  if (!rules) return;
  // Rounded down on each payment: 7.9 adds 7 and the rest is lost.
  game.CurrentGold += static_cast<i32>(v.FloorToInt());
  // An empty limit means no cap. Otherwise the total is cut after the payment: 95 plus 10 under a
  // limit of 100 leaves 100.
  if (const std::optional<int32_t> limit = GoldLimit(rules->GoldConfig, game.LevelGoldMine);
      limit && game.CurrentGold >= *limit)
    game.CurrentGold = *limit;
}

}  // namespace Sim
