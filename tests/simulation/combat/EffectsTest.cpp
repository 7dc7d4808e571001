// Timed effects: apply, refresh, period and take-back; the effect states gating moves and attacks.
#include <gtest/gtest.h>

#include <functional>

#include "simulation/combat/effects/AttackSpeedEffects.h"
#include "tests/simulation/combat/CombatWorld.h"

namespace Sim::CombatTest {
namespace {

// Counts over the whole frame, including effects whose taker is gone.
int EffectEntities(Frame& f) { return f.Count<AttrEffectFieldsComp>(); }
// Needs a living unit whose list has not been freed.
int Listed(Frame& f, EntityHandle e) { return f.ResolveList(f.Get<AttrEffectController>(e)->EffectEntity).Count(); }

// Half of the remaining 30 health is 15, which makes 45; half of the maximum of 100 would have
// made 80. The behaviour acts inside ApplyEffect, so no tick is needed, and without an effect
// entity there is no event either.
TEST(Effects, RightNowActsOnceLeavingNothingBehind) {
  World w;
  auto& heal = w.Effect<HealingPercentEffect>(AttrEffectType::EF_BUFF_HEALING);
  heal.group = AttrEffectGroup::RIGHT_NOW;
  Frame& f = w.Start();
  const EntityHandle unit = w.Unit({});
  f.Get<HealthComp>(unit)->HealthValue = Fixed::FromInt(30);
  AttrEffectController::ApplyEffect(f, unit, unit, Entry(AttrEffectType::EF_BUFF_HEALING, Fixed::FromRatio(1, 2)), {});
  EXPECT_EQ(f.Get<HealthComp>(unit)->HealthValue, Fixed::FromInt(45));  // half of what is left
  EXPECT_EQ(EffectEntities(f), 0);
  EXPECT_TRUE(f.Events().Records().empty());
}

// The world lists no stun behaviour, so the entry is dropped without creating an entity.
TEST(Effects, AnEntryWithoutABehaviourAppliesNothing) {
  World w;
  Frame& f = w.Start();
  const EntityHandle unit = w.Unit({});
  AttrEffectController::ApplyEffect(f, unit, unit, Entry(AttrEffectType::EF_STUN, Fixed::One()), {});
  EXPECT_EQ(EffectEntities(f), 0);
}

TEST(Effects, UniqueRefreshesTheClockAndStackAddsAnother) {
  World w;
  w.Effect<StunEffect>(AttrEffectType::EF_STUN, EffectApplyType::UNIQUE);
  w.Effect<SlowEffect>(AttrEffectType::EF_SLOW, EffectApplyType::STACK);
  Frame& f = w.Start();
  const EntityHandle unit = w.Unit({});
  AttrEffectController::ApplyEffect(f, unit, unit, Entry(AttrEffectType::EF_STUN, Fixed::One(), Fixed::FromInt(1)), {});
  // Uses up 30 * 1092 = 32760 raw, about half of the stun's second, so that a refreshed clock
  // differs from a running one.
  for (int i = 0; i < 30; ++i) w.Tick();
  AttrEffectController::ApplyEffect(f, unit, unit, Entry(AttrEffectType::EF_STUN, Fixed::One(), Fixed::FromInt(2)), {});
  EXPECT_EQ(EffectEntities(f), 1);
  // The clock is set to the new 2 seconds; the half second left over is not added to it.
  for (auto [e, fields] : f.Filter<AttrEffectFieldsComp>()) EXPECT_EQ(fields->ExpireTime, Fixed::FromInt(2));

  // The first slow takes half of 3, leaving 1.5, and the second takes half of that, leaving 0.75.
  // Each effect gives back what it took, 1.5 and 0.75, so the speed returns to exactly 3.
  const Fixed before = f.Get<MoveComp>(unit)->MaxSpeed;  // 3
  AttrEffectController::ApplyEffect(f, unit, unit, Entry(AttrEffectType::EF_SLOW, Fixed::FromRatio(1, 2)), {});
  AttrEffectController::ApplyEffect(f, unit, unit, Entry(AttrEffectType::EF_SLOW, Fixed::FromRatio(1, 2)), {});
  // One refreshed stun and two separate slows.
  EXPECT_EQ(EffectEntities(f), 3);
  EXPECT_EQ(Listed(f, unit), 3);
  EXPECT_EQ(f.Get<MoveComp>(unit)->MaxSpeed,
            before - before * Fixed::FromRatio(1, 2) - (before / 2) * Fixed::FromRatio(1, 2));
  // One second is 65536 raw: 60 ticks leave 16 raw and the 61st ends the effect. The 2 seconds of
  // the stun last 121 ticks.
  for (int i = 0; i < 61; ++i) w.Tick();  // both slows end, the refreshed stun still runs
  EXPECT_EQ(f.Get<MoveComp>(unit)->MaxSpeed, before);
  EXPECT_EQ(EffectEntities(f), 1);
  EXPECT_EQ(Listed(f, unit), 1);
}

// The first hit falls inside ApplyEffect, before any tick. With half a second, 32768 raw, a period
// needs 31 ticks, so one more hit fits into the 60 and a third does not. With a period of 0 each
// tick hits, which makes 1 + 60.
TEST(Effects, PeriodicDamageAppliesOnCreationAndEveryPeriod) {
  struct Case {
    const char* name;
    Fixed interval;
    size_t hits;  // over one second (60 ticks)
  };
  const Case cases[] = {
      {"every half second", Fixed::FromRatio(1, 2), 2},
      {"every tick with a period of 0", Fixed::Zero(), 61},  // 60 ticks of 1092 raw leave 16 raw of the second
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    w.Effect<DamagedAmoutEffect>(AttrEffectType::EF_DNG_INTERVAL_AMOUNT, EffectApplyType::STACK);
    Frame& f = w.Start();
    const EntityHandle unit = w.Unit({});
    AttrEffectController::ApplyEffect(
        f, unit, unit, Entry(AttrEffectType::EF_DNG_INTERVAL_AMOUNT, Fixed::FromInt(3), Fixed::One(), c.interval, true),
        {});
    for (int i = 0; i < 60; ++i) w.Tick();
    // In the second row 61 hits of 3 come to 183, more than the unit's 100 health. It still takes
    // them all because KillAtZero is off.
    EXPECT_EQ(w.damage->Hits.size(), c.hits);
    EXPECT_EQ(w.damage->Hits[0].Damage, Fixed::FromInt(3));
  }
}

// The damage goes from 10 to 15 on creation. A quarter second is 16384 raw, about 16 ticks, so at
// least two periods pass within the first 40 ticks, yet the damage stays at 15 and does not pile
// up. The second after 80 ticks is over, and taking back the one 5 gives 10 again.
TEST(Effects, APeriodicStatEffectHoldsOneApplicationAndTakesItBackWhole) {
  World w;
  w.Effect<BuffDamageUpPercentEffect>(AttrEffectType::EF_BUFF_STRENGTH_UP_PERCENT);
  Frame& f = w.Start();
  const EntityHandle unit = w.Unit({.Damage = Fixed::FromInt(10)});
  AttrEffectController::ApplyEffect(f, unit, unit,
                                    Entry(AttrEffectType::EF_BUFF_STRENGTH_UP_PERCENT, Fixed::FromRatio(1, 2),
                                          Fixed::One(), Fixed::FromRatio(1, 4), true),
                                    {});
  EXPECT_EQ(f.Get<AttackComp>(unit)->attack.Damage, Fixed::FromInt(15));
  for (int i = 0; i < 40; ++i) w.Tick();
  EXPECT_EQ(f.Get<AttackComp>(unit)->attack.Damage, Fixed::FromInt(15));
  for (int i = 0; i < 40; ++i) w.Tick();
  EXPECT_EQ(f.Get<AttackComp>(unit)->attack.Damage, Fixed::FromInt(10));
}

// The clock reaches exactly zero in the first tick, and zero already counts as over. This differs
// from the attack timer, which fires one tick after its time has run out.
TEST(Effects, AnEffectEndsInTheTickOfItsLastDeltaAndRaisesItsEvents) {
  World w;
  w.Effect<StunEffect>(AttrEffectType::EF_STUN);
  Frame& f = w.Start();
  const EntityHandle unit = w.Unit({});
  AttrEffectController::ApplyEffect(f, unit, unit, Entry(AttrEffectType::EF_STUN, Fixed::One(), f.DeltaTime()), {});
  EXPECT_FALSE(f.Get<MoveComp>(unit)->IsCanMove);
  w.Tick();
  EXPECT_TRUE(f.Get<MoveComp>(unit)->IsCanMove);
  EXPECT_EQ(EffectEntities(f), 0);
  // Nothing is raised twice: one event for the start and one for the end.
  EXPECT_EQ(CountEvents<EventOnTroopTakeEffect>(f), 1);
  EXPECT_EQ(CountEvents<EventOnTroopTakeOffEffect>(f), 1);
}

// The casting state blocks movement and leaves both attack flags alone. The stun blocks movement
// too, forbids attacks and also clears an attack that is under way.
TEST(Effects, StunStopsMovesAndAttacksAndCastingOnlyMoves) {
  World w;
  w.Effect<StunEffect>(AttrEffectType::EF_STUN);
  w.Effect<CastingNormadEffect>(AttrEffectType::EF_CASTING_NORMAD);
  Frame& f = w.Start();
  const EntityHandle unit = w.Unit({});
  f.Get<AttackComp>(unit)->attack.IsAttacking = true;
  AttrEffectController::ApplyEffect(f, unit, unit,
                                    Entry(AttrEffectType::EF_CASTING_NORMAD, Fixed::One(), Fixed::FromInt(2)), {});
  EXPECT_FALSE(f.Get<MoveComp>(unit)->IsCanMove);
  EXPECT_TRUE(f.Get<AttackComp>(unit)->attack.IsCanAttack);
  EXPECT_TRUE(f.Get<AttackComp>(unit)->attack.IsAttacking);
  AttrEffectController::ApplyEffect(f, unit, unit, Entry(AttrEffectType::EF_STUN, Fixed::One(), Fixed::One()), {});
  EXPECT_FALSE(f.Get<AttackComp>(unit)->attack.IsCanAttack);
  EXPECT_FALSE(f.Get<AttackComp>(unit)->attack.IsAttacking);
  for (int i = 0; i < 61; ++i) w.Tick();  // the stun ended, the casting state still holds the unit
  // When the stun ends, only what no other effect still holds is released: attacks are allowed
  // again, while movement stays blocked by the casting state.
  EXPECT_TRUE(f.Get<AttackComp>(unit)->attack.IsCanAttack);
  EXPECT_FALSE(f.Get<MoveComp>(unit)->IsCanMove);
  // Makes 122 ticks in all, past the 121 that the 2 seconds of the casting state need.
  for (int i = 0; i < 61; ++i) w.Tick();
  EXPECT_TRUE(f.Get<MoveComp>(unit)->IsCanMove);
}

// Both effects outlive their taker as entities of their own. When they end, they must not touch
// the list handle that went with the unit.
TEST(Effects, ADeadTakersFreedListStaysFreedAndItsEffectsRunOut) {
  World w;
  w.Effect<StunEffect>(AttrEffectType::EF_STUN);
  w.Effect<DamagedAmoutEffect>(AttrEffectType::EF_DNG_INTERVAL_AMOUNT, EffectApplyType::STACK);
  Frame& f = w.Start();
  const EntityHandle unit = w.Unit({});
  AttrEffectController::ApplyEffect(f, unit, unit, Entry(AttrEffectType::EF_STUN, Fixed::One(), Fixed::FromRatio(1, 2)),
                                    {});
  AttrEffectController::ApplyEffect(
      f, unit, unit,
      Entry(AttrEffectType::EF_DNG_INTERVAL_AMOUNT, Fixed::One(), Fixed::FromInt(5), Fixed::FromRatio(1, 4), true), {});
  // The death handler frees the list; the entity goes.
  f.FreeList(f.Get<AttrEffectController>(unit)->EffectEntity);
  // Counted after the free, so an equal count at the end shows that the ending effects neither
  // made nor released a list.
  const int liveLists = f.Heap().LiveLists();
  f.Destroy(unit);
  // Covers the 31 ticks of the stun and the first period of the damage, about 16 ticks, but is far
  // short of the 5 seconds the damage was given.
  for (int i = 0; i < 40; ++i) w.Tick();
  EXPECT_EQ(EffectEntities(f), 0);  // the stun ended at its time, the periodic one at its next period
  EXPECT_EQ(f.Heap().LiveLists(), liveLists);
  // Two effects ended, but only one of them raises the event.
  EXPECT_EQ(CountEvents<EventOnTroopTakeOffEffect>(f), 1);
}

// The hit of 500 on creation kills the unit of 100 health while ApplyEffect is still running.
// DamageRecorder frees the list at that moment, so the rest of ApplyEffect must cope with a taker
// that no longer exists.
TEST(Effects, ATakerKilledByTheFirstApplicationKeepsItsListFreed) {
  World w;
  w.Effect<DamagedAmoutEffect>(AttrEffectType::EF_DNG_INTERVAL_AMOUNT, EffectApplyType::STACK);
  Frame& f = w.Start();
  // Set after Start, since the pointer is null before it.
  w.damage->KillAtZero = true;
  const EntityHandle unit = w.Unit({});
  // Counted while the unit still lives, so exactly one list fewer means that its list was freed
  // and no new one took its place.
  const int liveLists = f.Heap().LiveLists();
  AttrEffectController::ApplyEffect(
      f, unit, unit,
      Entry(AttrEffectType::EF_DNG_INTERVAL_AMOUNT, Fixed::FromInt(500), Fixed::One(), Fixed::FromRatio(1, 4), true),
      {});
  EXPECT_FALSE(f.Exists(unit));
  EXPECT_EQ(f.Heap().LiveLists(), liveLists - 1);
  for (int i = 0; i < 20; ++i) w.Tick();  // the orphaned effect vanishes at its next period
  EXPECT_EQ(EffectEntities(f), 0);
  // The recorder notes a hit even when the taker is gone, so a count of 1 proves that the orphaned
  // effect sent no further damage.
  EXPECT_EQ(w.damage->Hits.size(), 1u);
}

// The buff adds half of the base speed of 2, so 1 is due to be taken back when it ends. A reset to
// the bare base would end at 2 - 1 = 1. Adding the running change gives 3 during the buff and 2
// after it.
TEST(Effects, FocusFireResetsToTheBaseThatRunningTakeBacksExpect) {
  World w;
  w.Effect<BuffATKSpeedPercentEffect>(AttrEffectType::EF_BUFF_ATK_SPEED_PERCENT, EffectApplyType::STACK);
  Frame& f = w.Start();
  const EntityHandle unit = w.Unit({.AttackSpeed = Fixed::FromInt(2)});
  AttrEffectController::ApplyEffect(f, unit, unit,
                                    Entry(AttrEffectType::EF_BUFF_ATK_SPEED_PERCENT, Fixed::FromRatio(1, 2)), {});
  AttackComp& attack = *f.Get<AttackComp>(unit);
  attack.attack.AttackSpeed = attack.attack.MaxAttackSpeed + RunningAttackSpeedChange(f, unit);
  EXPECT_EQ(attack.attack.AttackSpeed, Fixed::FromInt(3));
  for (int i = 0; i < 61; ++i) w.Tick();
  EXPECT_EQ(f.Get<AttackComp>(unit)->attack.AttackSpeed, Fixed::FromInt(2));
}

// Each row checks one stat twice, right after the effect is applied and again after its second has
// passed. Equal raw values mean that the change is kept, different ones that it is taken back.
TEST(EffectCatalogue, ValuesAppliesAndTakeBacks) {
  struct Case {
    const char* name;
    AttrEffectType type;
    // A function and not a ready object, because each row runs in a World of its own.
    std::function<AttrEffectDataConfig&(World&)> make;
    Fixed amount;
    std::function<Fixed(Frame&, EntityHandle)> stat;
    int64_t duringRaw, afterRaw;
  };
  // The return type is spelled out so that the caller gets a reference to the component; a
  // lambda's plain deduced type would be a copy.
  auto attack = [](Frame& f, EntityHandle e) -> Attack& { return f.Get<AttackComp>(e)->attack; };
  auto health = [](Frame& f, EntityHandle e) -> HealthComp& { return *f.Get<HealthComp>(e); };
  const int64_t one = Fixed::RawOne;
  const Case cases[] = {
      {"attack speed down", AttrEffectType::EF_DECREASE_ATK_SPEED,
       [](World& w) -> AttrEffectDataConfig& {
         // The speed of 1 loses a quarter, 3/4, and gets it back.
         return w.Effect<DecreaseATKSpeedEffect>(AttrEffectType::EF_DECREASE_ATK_SPEED);
       },
       Fixed::FromRatio(1, 4), [&](Frame& f, EntityHandle e) { return attack(f, e).AttackSpeed; }, 3 * one / 4, one},
      {"speed kept", AttrEffectType::EF_BUFF_ATK_SPEED_PERCENT_WITHOUT_REMOVE,
       [](World& w) -> AttrEffectDataConfig& {
         // Doubles the base speed itself, from 1 to 2, and leaves it there.
         return w.Effect<BuffATKSPEEDPercentWithoutRemoveEffect>(
             AttrEffectType::EF_BUFF_ATK_SPEED_PERCENT_WITHOUT_REMOVE);
       },
       Fixed::One(), [&](Frame& f, EntityHandle e) { return attack(f, e).MaxAttackSpeed; }, 2 * one, 2 * one},
      {"damage up kept, from the base damage", AttrEffectType::EF_BUFF_STRENGTH_UP_WITHOUT_REMOVE,
       [](World& w) -> AttrEffectDataConfig& {
         // A quarter of the base damage of 10 is added: 12.5, written as 25 * one / 2 to stay in
         // whole numbers.
         return w.Effect<BuffDamageUpPercentWithoutRemoveEffect>(AttrEffectType::EF_BUFF_STRENGTH_UP_WITHOUT_REMOVE);
       },
       Fixed::FromRatio(1, 4), [&](Frame& f, EntityHandle e) { return attack(f, e).Damage; }, 25 * one / 2,
       25 * one / 2},
      {"block chance set", AttrEffectType::EF_BUFF_BLOCK_CHANCE,
       [](World& w) -> AttrEffectDataConfig& {
         // Replaces the starting chance of 1/4 by 1/2, which also stays after the effect's time.
         return w.Effect<BuffBlockDamageChance>(AttrEffectType::EF_BUFF_BLOCK_CHANCE);
       },
       Fixed::FromRatio(1, 2), [&](Frame& f, EntityHandle e) { return health(f, e).BlockDamageChance; }, one / 2,
       one / 2},
      {"block chance added", AttrEffectType::EF_BUFF_BLOCK_CHANCE_WITHOUT_REMOVE,
       [](World& w) -> AttrEffectDataConfig& {
         // Adds 1/2 to the starting 1/4, giving 3/4.
         return w.Effect<BuffBlockChanceWithoutRemoveAmountEffect>(AttrEffectType::EF_BUFF_BLOCK_CHANCE_WITHOUT_REMOVE);
       },
       Fixed::FromRatio(1, 2), [&](Frame& f, EntityHandle e) { return health(f, e).BlockDamageChance; }, 3 * one / 4,
       3 * one / 4},
      {"max health up at full health", AttrEffectType::EF_BUFF_MAX_HEALTH_UP_PERCENT,
       [](World& w) -> AttrEffectDataConfig& {
         // At full health the current value rises with the maximum, from 100 to 150, and comes
         // back down with it.
         return w.Effect<BuffMaxHealthUpPercentEffect>(AttrEffectType::EF_BUFF_MAX_HEALTH_UP_PERCENT);
       },
       Fixed::FromRatio(1, 2), [&](Frame& f, EntityHandle e) { return health(f, e).HealthValue; }, 150 * one,
       100 * one},
      {"max health kept, full heal", AttrEffectType::EF_BUFF_MAX_HEALTH_UP_WITHOUT_REMOVE,
       [](World& w) -> AttrEffectDataConfig& {
         // The maximum grows by a quarter and the unit is filled up to it, so 125 remains.
         return w.Effect<BuffMaxHealthPercentWithoutRemoveEffect>(AttrEffectType::EF_BUFF_MAX_HEALTH_UP_WITHOUT_REMOVE);
       },
       Fixed::FromRatio(1, 4), [&](Frame& f, EntityHandle e) { return health(f, e).HealthValue; }, 125 * one,
       125 * one},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    c.make(w);
    Frame& f = w.Start();
    const EntityHandle unit = w.Unit({});
    // A start other than zero tells setting the chance from adding to it.
    f.Get<HealthComp>(unit)->BlockDamageChance = Fixed::FromRatio(1, 4);
    AttrEffectController::ApplyEffect(f, unit, unit, Entry(c.type, c.amount), {});
    EXPECT_EQ(c.stat(f, unit).Raw, c.duringRaw);
    for (int i = 0; i < 61; ++i) w.Tick();
    EXPECT_EQ(c.stat(f, unit).Raw, c.afterRaw);
  }
}

// Each amount is one half, taken of a different base: the skill's 40 gives 20, the giver's 8 gives
// 4 and the taker's maximum of 200 gives 100. By then the taker has already lost 24, so half of
// its current health would have been 88.
TEST(EffectCatalogue, DamageValues) {
  World w;
  // Acting right now puts each hit into the recorder during ApplyEffect, in the order of the
  // calls.
  w.Effect<DamagedPercentEffect>(AttrEffectType::EF_DAMAGE_PERCENT_BASEON_SKILL_DMG).group = AttrEffectGroup::RIGHT_NOW;
  w.Effect<DamagedBaseToGiveEffect>(AttrEffectType::EF_DAMAGE_PERCENT_BASEON_GIVE_DAMAGE).group =
      AttrEffectGroup::RIGHT_NOW;
  w.Effect<DamagedBaseToTakerMaxHealthEffect>(AttrEffectType::EF_DAMAGE_PERCENT_BASEON_TAKER_HEALTH).group =
      AttrEffectGroup::RIGHT_NOW;
  w.Effect<DamagedOneHitEffect>(AttrEffectType::EF_ONE_HIT).group = AttrEffectGroup::RIGHT_NOW;
  Frame& f = w.Start();
  const EntityHandle giver = w.Unit({.Damage = Fixed::FromInt(8)});
  const EntityHandle taker = w.Unit({.Health = Fixed::FromInt(200)});
  const EntityHandle skill = f.Create();
  SkillFieldsInfoComp fields;
  fields.Damage = Fixed::FromInt(40);
  f.Add(skill, fields);
  const Fixed half = Fixed::FromRatio(1, 2);
  AttrEffectController::ApplyEffect(f, taker, giver, Entry(AttrEffectType::EF_DAMAGE_PERCENT_BASEON_SKILL_DMG, half),
                                    skill);
  // The same entry without a skill entity has no skill damage to work from, so it deals 0, but the
  // hit is still signalled.
  AttrEffectController::ApplyEffect(f, taker, giver, Entry(AttrEffectType::EF_DAMAGE_PERCENT_BASEON_SKILL_DMG, half),
                                    {});
  AttrEffectController::ApplyEffect(f, taker, giver, Entry(AttrEffectType::EF_DAMAGE_PERCENT_BASEON_GIVE_DAMAGE, half),
                                    {});
  AttrEffectController::ApplyEffect(f, taker, giver, Entry(AttrEffectType::EF_DAMAGE_PERCENT_BASEON_TAKER_HEALTH, half),
                                    {});
  AttrEffectController::ApplyEffect(f, taker, giver, Entry(AttrEffectType::EF_ONE_HIT, half), {});
  std::vector<int64_t> dealt;
  for (const DamageRecord& hit : w.damage->Hits) {
    // Whole numbers are enough to compare, since the expected values have no fraction.
    dealt.push_back(hit.Damage.FloorToInt());
    EXPECT_EQ(hit.Dealer, giver);
    EXPECT_EQ(hit.Taker, taker);
  }
  EXPECT_EQ(dealt, (std::vector<int64_t>{20, 0, 4, 100, 50000}));
}

}  // namespace
}  // namespace Sim::CombatTest
