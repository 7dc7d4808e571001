/*
 * Checks passive skills that buff their owner or allies, hit a target or build up an attack
 * chance, by driving one skill entity by hand. Caster builds a small world with an owner and an
 * enemy two units away. A test fills in a config asset, registers recording effects, casts, then
 * steps time with Run and reads what the effects recorded. Config and effects must be in place
 * before the cast, because several skills do all their work during activation. CountPassive starts
 * at 1, and its drop to 0 is how a test sees the passive armed again.
 */
#include <gtest/gtest.h>

#include "simulation/combat/skills/buff/BuffSkills.h"
#include "simulation/schema/Constant.h"
#include "tests/simulation/combat/support/RangedWorld.h"

namespace Sim {
namespace {

using namespace FixedLiterals;
using Testing::RangedWorld;

constexpr AttrEffectType Boost = AttrEffectType::EF_BUFF_STRENGTH_UP_PERCENT;
constexpr AttrEffectType Hurt = AttrEffectType::EF_DAMAGE_AMOUNT;

struct Caster {
  RangedWorld world;
  EntityHandle owner = world.Unit({}, Constant::ColliderLayerAlly);
  EntityHandle target = world.Unit({2_fx, 0_fx, 0_fx}, Constant::ColliderLayerEnemy);

  Caster() {
    AttackComp attack;
    attack.CountPassive = 1;
    world.F().Add(owner, attack);
    world.F().Add(owner, TroopStats{});
    world.F().Add(target, TroopStats{});
  }
  EntityHandle Cast(const SkillDataConfig& config) {
    // Units take a layer number while the skill entity takes a mask, hence LayerEnemy here and
    // ColliderLayerEnemy for the target. The returned handle may already be dead, since some
    // skills destroy their entity while activating.
    EntityHandle skill = world.SkillEntity(owner, target, {}, Constant::LayerEnemy, config.Id);
    world.Activate(config, skill);
    return skill;
  }
  AttackComp& Attack() { return *world.F().Get<AttackComp>(owner); }
};

TEST(BuffAfterCast, BuffsTheOwnerAfterTheCastTimeAndReArmsThePassiveAfterTheCoolDown) {
  for (bool star : {false, true}) {
    Caster c;
    SkillDataConfig& config =
        star ? static_cast<SkillDataConfig&>(c.world.Asset<StarActiveBuffWhenDoneCastHaveCoolDownSkill>())
             : c.world.Asset<SimpleActiveBuffWhenDoneCastHaveCoolDownSkill>();
    config.CastSkillTime = 1_fx;
    config.ActivationTime = 3_fx;
    config.effectDataForMine = {RangedWorld::Entry(Boost)};
    auto& boost = c.world.Effect(Boost);
    EntityHandle skill = c.Cast(config);
    c.world.Run(config, skill, 60);  // 60 ticks add up to just under 1 s
    EXPECT_EQ(boost.On(c.owner), 0) << star;
    // A tick is raw 1092 and 1 s is raw 65536: 60 ticks make 65520 and the 61st passes it. The
    // second update leaves room for a skill that acts only in the update after the time is
    // reached.
    c.world.Run(config, skill, 2);
    ASSERT_EQ(boost.On(c.owner), 1) << star;
    EXPECT_EQ(boost.Applied[0].Giver, c.owner);
    // The cool-down of 3 s is raw 196608 and 180 ticks make 196560, so the passive must still be
    // waiting; two more updates carry it over.
    c.world.Run(config, skill, 180);
    EXPECT_EQ(c.Attack().CountPassive, 1) << star;
    c.world.Run(config, skill, 2);
    EXPECT_EQ(c.Attack().CountPassive, 0) << star;
    EXPECT_FALSE(c.world.F().Exists(skill)) << star;
  }
}

TEST(BuffAfterCast, OwnerDeadBeforeTheBuffGetsNothingAndTheSkillEnds) {
  Caster c;
  auto& config = c.world.Asset<SimpleActiveBuffWhenDoneCastHaveCoolDownSkill>();
  config.effectDataForMine = {RangedWorld::Entry(Boost)};
  auto& boost = c.world.Effect(Boost);
  EntityHandle skill = c.Cast(config);
  c.world.F().Destroy(c.owner);
  EXPECT_EQ(c.world.Run(config, skill, 10), 1);
  EXPECT_TRUE(boost.Applied.empty());
}

struct Aura : Caster {
  UpdateBuffOverlapHaveCoolDownPassiveSkill& config = world.Asset<UpdateBuffOverlapHaveCoolDownPassiveSkill>();
  Testing::RecordingEffect& boost = world.Effect(Boost);

  Aura() {
    config.Radius = 3_fx;
    config.ActivationTime = 0.5_fx;
    config.effectDataForMine = {RangedWorld::Entry(Boost)};
  }
};

TEST(Aura, BuffsTheFirstAlliesInTheQueryOrderOwnerIncludedEveryActivationTime) {
  Aura a;
  // The three places go to the owner, near and mid, which leaves far out although 2.5 is inside
  // the radius of 3.
  a.config.AmountTarget = 3;
  EntityHandle near = a.world.Unit({1_fx, 0_fx, 0_fx}, Constant::ColliderLayerAlly);
  EntityHandle mid = a.world.Unit({2_fx, 0_fx, 0_fx}, Constant::ColliderLayerAlly);
  EntityHandle far = a.world.Unit({2.5_fx, 0_fx, 0_fx}, Constant::ColliderLayerAlly);
  EntityHandle skill = a.Cast(a.config);
  a.world.Run(a.config, skill, 1);
  EXPECT_EQ(a.boost.On(a.owner), 1);
  EXPECT_EQ(a.boost.On(near), 1);
  EXPECT_EQ(a.boost.On(mid), 1);
  EXPECT_EQ(a.boost.On(far), 0);       // the fourth
  EXPECT_EQ(a.boost.On(a.target), 0);  // the other side
  // 40 updates fit one more pulse but not two: 31 ticks of 1092 pass 0.5 s (raw 32768), so a pulse
  // comes about every 33 updates.
  a.world.Run(a.config, skill, 40);    // 0.5 s of cool-down, the switch, the next pulse
  EXPECT_EQ(a.boost.On(a.owner), 2);
  EXPECT_EQ(a.Attack().CountPassive, 1);  // never re-arms the passive
  a.world.F().Destroy(a.owner);
  a.world.Run(a.config, skill, 1);
  EXPECT_FALSE(a.world.F().Exists(skill));
}

TEST(Aura, WithNobodyInRangeItWaitsUnlessItResetsItself) {
  for (bool autoReset : {false, true}) {
    Aura a;
    a.config.AutoReset = autoReset;
    a.world.F().Remove<PhysicsCollider3D>(a.owner);  // no layer: finds nobody, not even itself
    EntityHandle skill = a.Cast(a.config);
    a.world.Run(a.config, skill, 1);
    EXPECT_EQ(a.world.F().Get<SkillFieldsInfoComp>(skill)->StepSkill,
              autoReset ? StepSkill::END_SKILL : StepSkill::ACTIVE_SKILL);
    // The newcomer is within the radius, and the owner gets its collider back so that the query
    // has a layer to search. A waiting skill buffs in this update; one that reset itself is still
    // in its 0.5 s cool-down.
    EntityHandle arriving = a.world.Unit({1_fx, 0_fx, 0_fx}, Constant::ColliderLayerAlly);
    a.world.F().Add(a.owner, PhysicsCollider3D::Create(Shape3D::Sphere(0.5_fx), Constant::ColliderLayerAlly));
    a.world.Run(a.config, skill, 1);
    EXPECT_EQ(a.boost.On(arriving), autoReset ? 0 : 1) << autoReset;
  }
}

TEST(BloodThirst, ActsOnATargetAtOrBelowTheHealthRatio) {
  struct Case {
    Fixed health;
    bool acts;
  };
  // Units have 100 maximum health, so 30 sits on the 0.3 ratio, 31 is just above it, and 0 shows
  // that an emptied target still counts.
  for (const Case& c : {Case{30_fx, true}, Case{31_fx, false}, Case{0_fx, true}}) {
    for (bool ownerKind : {false, true}) {
      Caster w;
      SkillDataConfig& config =
          ownerKind ? static_cast<SkillDataConfig&>(w.world.Asset<BloodThirstOwner>()) : w.world.Asset<BloodThirst>();
      static_cast<BloodThirstFamily&>(config).HealthBelow = 0.3_fx;
      config.effectDataForEnemy = {RangedWorld::Entry(Hurt)};
      config.effectDataForMine = {RangedWorld::Entry(Boost)};
      auto& hurt = w.world.Effect(Hurt);
      auto& boost = w.world.Effect(Boost);
      w.world.F().Get<HealthComp>(w.target)->HealthValue = c.health;
      EntityHandle skill = w.Cast(config);
      // The cool-down starts whether or not the health check passed.
      EXPECT_EQ(w.world.F().Get<SkillFieldsInfoComp>(skill)->StepSkill, StepSkill::END_SKILL);
      if (ownerKind) {
        EXPECT_EQ(boost.On(w.owner), c.acts ? 1 : 0) << c.health.ToString();
        if (c.acts) {
          // The target is named as giver even though the owner takes the buff.
          EXPECT_EQ(boost.Applied[0].Giver, w.target);
        }
        EXPECT_EQ(hurt.On(w.target), 0);
      } else {
        EXPECT_EQ(hurt.On(w.target), c.acts ? 1 : 0) << c.health.ToString();
      }
    }
  }
}

TEST(BloodThirst, CoolDownIsTheTemplatesNegativeActivationTime) {
  Caster w;
  auto& config = w.world.Asset<BloodThirst>();
  // Built without Cast, because the time has to be written on the component between creating the
  // entity and activating it.
  EntityHandle skill = w.world.SkillEntity(w.owner, w.target, {}, Constant::LayerEnemy, config.Id);
  w.world.F().Get<SkillFieldsInfoComp>(skill)->ActivationTime = -0.1_fx;
  w.world.Activate(config, skill);
  // Run stops once the entity is gone, so 7 out of the 100 allowed is the length of the cool-down.
  // In raw terms, -6554 plus 6 x 1092 is -2, and one more tick gives 1090.
  EXPECT_EQ(w.world.Run(config, skill, 100),
            7);  // -0.1 is raw -6554: six ticks leave it below zero, the seventh passes it
  EXPECT_EQ(w.Attack().CountPassive, 0);
}

TEST(BloodThirst, TargetWithoutTroopStatsLeavesTheSkillInert) {
  Caster w;
  auto& config = w.world.Asset<BloodThirst>();
  w.world.F().Remove<TroopStats>(w.target);
  EntityHandle skill = w.Cast(config);
  EXPECT_EQ(w.world.F().Get<SkillFieldsInfoComp>(skill)->StepSkill, StepSkill::NONE);
}

TEST(CounterStrike, HitsALiveTargetAndEndsAtOnce) {
  for (bool targetAlive : {true, false}) {
    Caster w;
    auto& config = w.world.Asset<CounterPercentDmgSkill>();
    config.effectDataForEnemy = {RangedWorld::Entry(Hurt)};
    auto& hurt = w.world.Effect(Hurt);
    if (!targetAlive) w.world.F().Destroy(w.target);
    EntityHandle skill = w.Cast(config);
    EXPECT_FALSE(w.world.F().Exists(skill));
    EXPECT_EQ(hurt.Applied.size(), targetAlive ? 1u : 0u);
  }
}

TEST(FocusFire, ResetsTheAttackSpeedOnlyAfterATargetChangeAndAlwaysAppliesTheStarEffects) {
  for (bool changed : {true, false}) {
    Caster w;
    auto& config = w.world.Asset<FocusFireConfig>();
    SkillEffectDataConfigByLEVEL star0;
    star0.EffectByIndex = {RangedWorld::Entry(Hurt)};
    config.EffectDataUpgrade = {star0};
    auto& hurt = w.world.Effect(Hurt);
    w.Attack().attack.AttackSpeed = 3_fx;
    w.Attack().attack.MaxAttackSpeed = 1_fx;
    w.Attack().attack.IsChangeTarget = changed;
    EntityHandle skill = w.Cast(config);
    EXPECT_EQ(w.Attack().attack.AttackSpeed, changed ? 1_fx : 3_fx);
    EXPECT_FALSE(w.Attack().attack.IsChangeTarget);
    EXPECT_EQ(hurt.On(w.target), 1);
    EXPECT_FALSE(w.world.F().Exists(skill));
  }
}

TEST(ChanceBuildUp, CritChanceGrowsWithEveryCastThatMissesTheCritAndDropsOnACrit) {
  Caster w;
  auto& config = w.world.Asset<IncreaseCritWhenActiveSkill>();
  config.CritChance = 0.1_fx;
  config.MultiCrit = 2_fx;
  for (int cast = 0; cast < 3; ++cast) EXPECT_FALSE(w.world.F().Exists(w.Cast(config)));
  // Adds the same rounded value three times, as the casts do: 0.1 is raw 6554, so the sum is
  // 19662, while 0.3 x 65536 is about 19660.8.
  EXPECT_EQ(w.Attack().attack.CritChance, 0.1_fx + 0.1_fx + 0.1_fx);
  EXPECT_EQ(w.Attack().MultiCritDamage, 2_fx);
  w.Attack().IsCrit = true;
  w.Cast(config);
  // A crit puts the chance back to one step, not to zero.
  EXPECT_EQ(w.Attack().attack.CritChance, 0.1_fx);
}

TEST(ChanceBuildUp, OneHitChanceGrowsUntilAOneHit) {
  Caster w;
  auto& config = w.world.Asset<IncreaseOneHitWhenActiveSkill>();
  config.PercentOneHit = 0.05_fx;
  w.Cast(config);
  w.Cast(config);
  EXPECT_EQ(w.Attack().PercentOneHit, 0.1_fx);
  w.Attack().IsOneHit = true;
  w.Cast(config);
  EXPECT_EQ(w.Attack().PercentOneHit, 0.05_fx);
}

}  // namespace
}  // namespace Sim
