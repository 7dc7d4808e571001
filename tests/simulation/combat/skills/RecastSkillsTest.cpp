/*
 * Checks skills that act on an attack count or raise further casts from one activation. Fighter
 * gives its owner a base attack, and its world has a CastRecorder as its system, so re-casts
 * arrive as signals and are noted rather than carried out. Tests set the counters on the owner's
 * AttackComp before casting, because the counting skills read and clear them during activation.
 * They then step the skill entity with Run where it outlives the cast, and inspect the recorded
 * casts or effects.
 */
#include <gtest/gtest.h>

#include "simulation/combat/skills/recast/RecastSkills.h"
#include "simulation/schema/Constant.h"
#include "simulation/schema/config/AttackLogicConfig.h"
#include "tests/simulation/combat/support/RangedWorld.h"

namespace Sim {
namespace {

using namespace FixedLiterals;
using Testing::RangedWorld;

constexpr AttrEffectType Hurt = AttrEffectType::EF_DAMAGE_AMOUNT;
constexpr AttrEffectType Heal = AttrEffectType::EF_BUFF_HEALING;

// An attacker whose base attack is `blow`; the casts it is made to raise are recorded.
struct Fighter {
  // Recorder() takes the first system to be the CastRecorder, so it has to stay at index 0.
  RangedWorld world{Testing::Systems(std::make_unique<Testing::CastRecorder>())};
  EntityHandle owner = world.Unit({}, Constant::ColliderLayerAlly);
  EntityHandle target = world.Unit({2_fx, 0_fx, 0_fx}, Constant::ColliderLayerEnemy);
  SimpleIncreaseTriggerSkill& blow = world.Asset<SimpleIncreaseTriggerSkill>();

  Fighter() {
    auto& logic = world.Asset<SimpleAttackLogicConfig>();
    // The base attack is found through references: the owner's AttackConfig names this logic,
    // which names blow. That lets a re-cast be checked against the address of blow.
    logic.BaseSkillDataTroop = AssetRefSkillDataConfig{blow.Id};
    AttackComp attack;
    attack.AttackConfig = AssetRefAttackCompLogicConfig{logic.Id};
    attack.attack.AttackRange = 3_fx;
    attack.CountPassive = 1;
    world.F().Add(owner, attack);
  }
  EntityHandle Cast(const SkillDataConfig& config, Fixed damage = Fixed::Zero()) {
    EntityHandle skill = world.SkillEntity(owner, target, {}, Constant::LayerEnemy, config.Id);
    world.F().Get<SkillFieldsInfoComp>(skill)->Damage = damage;
    world.Activate(config, skill);
    return skill;
  }
  AttackComp& Attack() { return *world.F().Get<AttackComp>(owner); }
  const std::vector<Testing::CastRecorder::Cast>& Casts() { return world.Recorder().Casts; }
};

TEST(MaxCountAttack, ActsOnlyAtTheNthAttackAndStartsTheCountAgain) {
  Fighter w;
  auto& config = w.world.Asset<EffectToTargetAtmaxCountAttack>();
  config.MaxCountAttack = 3;
  config.effectDataForEnemy = {RangedWorld::Entry(Hurt)};
  auto& hurt = w.world.Effect(Hurt);
  // Each pass casts a new skill entity while the count lives on the owner, so the casts at 1 and 2
  // end without acting and only the one at 3 hits.
  for (int attack = 1; attack <= 3; ++attack) {
    w.Attack().CountAttack = attack;
    EntityHandle skill = w.Cast(config);
    EXPECT_FALSE(w.world.F().Exists(skill));
    EXPECT_EQ(hurt.On(w.target), attack == 3 ? 1 : 0) << attack;
  }
  EXPECT_EQ(w.Attack().CountAttack, 0);
}

TEST(MaxCountAttack, OwnerWithoutAttackIsDestroyedWithoutActing) {
  Fighter w;
  auto& config = w.world.Asset<EffectToTargetAtmaxCountAttack>();
  config.effectDataForEnemy = {RangedWorld::Entry(Hurt)};
  auto& hurt = w.world.Effect(Hurt);
  w.world.F().Remove<AttackComp>(w.owner);
  EXPECT_FALSE(w.world.F().Exists(w.Cast(config)));
  EXPECT_TRUE(hurt.Applied.empty());
}

TEST(HealingAngleKill, HealsTheWeakestOtherAllyInRangeEarlierOnTies) {
  Fighter w;
  auto& config = w.world.Asset<HealingAngleKill>();
  config.effectDataForMine = {RangedWorld::Entry(Heal)};
  auto& heal = w.world.Effect(Heal);
  w.world.F().Get<HealthComp>(w.owner)->HealthValue = 1_fx;  // the owner itself is skipped
  // near and farther tie at 40 and the earlier one wins. The owner with 1 and outOfRange with 5
  // are weaker, so picking on health alone would choose wrongly.
  EntityHandle near = w.world.Unit({1_fx, 0_fx, 0_fx}, Constant::ColliderLayerAlly, 40_fx);
  EntityHandle farther = w.world.Unit({2_fx, 0_fx, 0_fx}, Constant::ColliderLayerAlly, 40_fx);
  EntityHandle healthy = w.world.Unit({0_fx, 0_fx, 1_fx}, Constant::ColliderLayerAlly, 90_fx);
  EntityHandle outOfRange = w.world.Unit({9_fx, 0_fx, 0_fx}, Constant::ColliderLayerAlly, 5_fx);
  w.Attack().CountAttack = 5;
  w.Cast(config);
  EXPECT_EQ(heal.On(near), 1);
  EXPECT_EQ(heal.On(farther) + heal.On(healthy) + heal.On(outOfRange) + heal.On(w.owner), 0);
  EXPECT_EQ(w.Attack().CountAttack, 0);
  EXPECT_EQ(w.Attack().CountPassive, 0);
}

TEST(HealingAngleKill, NobodyToHealStillResetsBothCounters) {
  Fighter w;
  auto& config = w.world.Asset<HealingAngleKill>();
  auto& heal = w.world.Effect(Heal);
  config.effectDataForMine = {RangedWorld::Entry(Heal)};
  // Both counters start at 1, so the zeros below show a reset and not an untouched default.
  w.Attack().CountAttack = 1;
  w.Cast(config);
  EXPECT_TRUE(heal.Applied.empty());
  EXPECT_EQ(w.Attack().CountAttack, 0);
  EXPECT_EQ(w.Attack().CountPassive, 0);
}

TEST(Recast, CastsTheBaseAttackTriggerTimesOnePerActivationTimeThenEnds) {
  Fighter w;
  auto& config = w.world.Asset<SimpleIncreaseTriggerSkill>();
  config.Trigger = 2;
  config.ActivationTime = 0.5_fx;
  EntityHandle skill = w.Cast(config, 9_fx);
  std::vector<int> castTicks;
  int updates = 0;
  while (w.world.F().Exists(skill) && updates < 200) {
    size_t before = w.Casts().size();
    w.world.Run(config, skill, 1);
    // Keeps the zero-based number of the update that raised a cast. Updates 0 to 30 wait and 31
    // casts, then 32 to 62 wait and 63 casts; update 64 removes the entity, which makes 65.
    if (w.Casts().size() > before) castTicks.push_back(updates);
    ++updates;
  }
  // 0.5 s is reached after 31 ticks of 1092; the cast comes in the update that finds it reached.
  EXPECT_EQ(castTicks, (std::vector<int>{31, 63}));
  EXPECT_EQ(updates, 65);  // destroyed at the next update after the last re-cast
  for (const auto& cast : w.Casts()) {
    EXPECT_EQ(cast.Skill, &w.blow);
    EXPECT_EQ(cast.Target, w.target);
    EXPECT_EQ(cast.Damage, 9_fx);
    EXPECT_TRUE(cast.Passive);
    EXPECT_EQ(cast.Type, PassiveType::AFTER_ATTACK);
  }
  EXPECT_EQ(w.Attack().CountPassive, 1);  // the plain kind leaves the passive alone
}

TEST(Recast, OwnerDyingBetweenReCastsEndsIt) {
  Fighter w;
  auto& config = w.world.Asset<SimpleIncreaseTriggerSkill>();
  config.Trigger = 3;
  EntityHandle skill = w.Cast(config);
  w.world.Run(config, skill, 1);
  ASSERT_EQ(w.Casts().size(), 1u);  // with no interval one re-cast per tick
  w.world.F().Destroy(w.owner);
  // The one update after the death ends the skill, with two of its three re-casts unused.
  EXPECT_EQ(w.world.Run(config, skill, 10), 1);
  EXPECT_EQ(w.Casts().size(), 1u);
}

TEST(Recast, BurstAtTheNthAttackReArmsThePassiveAfterEachBlow) {
  Fighter w;
  auto& config = w.world.Asset<IncreaseTriggetAtMaxCountAttack>();
  config.MaxCountAttack = 2;
  config.Trigger = 2;
  w.Attack().CountAttack = 2;
  EntityHandle skill = w.Cast(config);
  // The attack count is cleared at activation, before any blow is cast.
  EXPECT_EQ(w.Attack().CountAttack, 0);
  w.world.Run(config, skill, 1);
  EXPECT_EQ(w.Casts().size(), 1u);
  EXPECT_EQ(w.Attack().CountPassive, 0);
  // The first of these updates casts the second blow and the next removes the entity.
  EXPECT_EQ(w.world.Run(config, skill, 10), 2);
  EXPECT_EQ(w.Casts().size(), 2u);
}

TEST(Recast, ChanceKindDrawsOnceAndReCastsLikeThePlainOne) {
  Fighter w;
  auto& config = w.world.Asset<PercentIncreaseTriggerSkill>();
  config.Trigger = 1;
  config.Percent = {0_fx};
  // A copy of the generator. Stepping it once by hand and comparing shows exactly one draw; a
  // different count would shift the random numbers drawn later.
  RngSession before = w.world.F().RNG();
  EntityHandle skill = w.Cast(config);
  before.Next();
  EXPECT_EQ(w.world.F().RNG(), before);
  w.world.Run(config, skill, 5);
  EXPECT_EQ(w.Casts().size(), 1u);
}

TEST(Immotal, CastsItsSkillAmountTargetTimesAtOnceAsSpawnPassives) {
  // Zero is a valid amount: the skill raises nothing and still ends.
  for (byte amount : {byte{0}, byte{3}}) {
    Fighter w;
    auto& config = w.world.Asset<ImmotalSkill>();
    config.Skill = AssetRefSkillDataConfig{w.blow.Id};
    config.AmountTarget = amount;
    EntityHandle skill = w.Cast(config, 5_fx);
    EXPECT_FALSE(w.world.F().Exists(skill));
    ASSERT_EQ(w.Casts().size(), amount);
    for (const auto& cast : w.Casts()) {
      // The 5 given to the skill is not passed on to its casts.
      EXPECT_EQ(cast.Damage, 0_fx);
      EXPECT_EQ(cast.Type, PassiveType::SPAWN);
      EXPECT_TRUE(cast.Passive);
    }
  }
}

}  // namespace
}  // namespace Sim
