/*
 * Runs player-cast skills in a RangedWorld and checks whom they strike, at which update they act
 * and when their entity goes. A test fills a skill asset, Cast creates and activates the skill
 * entity, and Run then advances that entity by a number of updates. Recording effects, looked up
 * by effect type, count what reached each unit. Times are counted in ticks of 1092 raw units,
 * 65536 to the second, so the expected update numbers follow from whole additions. The frame's
 * random generator is shared state, which the lightning tests compare with copies taken before the
 * run.
 */
#include <gtest/gtest.h>

#include "simulation/combat/playerskills/PlayerSkills.h"
#include "simulation/schema/Constant.h"
#include "tests/simulation/combat/support/RangedWorld.h"

namespace Sim {
namespace {

using namespace FixedLiterals;
using Testing::RangedWorld;

// Three different types, so that one recorder per type shows which of a skill's effect lists
// reached a unit.
constexpr AttrEffectType Hurt = AttrEffectType::EF_DAMAGE_AMOUNT;
constexpr AttrEffectType Cheer = AttrEffectType::EF_BUFF_STRENGTH_UP_PERCENT;
constexpr AttrEffectType Crack = AttrEffectType::EF_SLOW;

// A player cast: the skill entity at the tapped point, owned by nobody.
EntityHandle Cast(RangedWorld& w, const SkillDataConfig& config, FixedVector3 at) {
  // The two empty handles are owner and target; the skill has only its position and the enemy
  // layer to find units by.
  EntityHandle skill = w.SkillEntity({}, {}, at, Constant::LayerEnemy, config.Id);
  // Activation happens here, before the first Run. A skill that does all its work on activation
  // may already be gone when Cast returns.
  w.Activate(config, skill);
  return skill;
}

// The world is declared first because the two references below are initialised from it. Changing
// config after construction still reaches the asset, up to the cast and beyond.
struct Thunder {
  RangedWorld world;
  ThunderstormPlayerSkill& config = world.Asset<ThunderstormPlayerSkill>();
  Testing::RecordingEffect& hurt = world.Effect(Hurt);

  Thunder(int bolts, Fixed outer, Fixed interval, Fixed duration) {
    // The count is stored in a byte, so values above 255 would wrap.
    config.AmountTarget = static_cast<byte>(bolts);
    config.RadiusOutner = outer;
    config.RadiusInner = 1_fx;
    config.TimeInterVal = interval;
    config.ActivationTime = duration;
    config.effectDataForEnemy = {RangedWorld::Entry(Hurt)};
  }
};

TEST(Thunderstorm, StrikePointsComeFromTheFramesGeneratorXThenZ) {
  Thunder t(2, 3_fx, 1_fx, 1_fx);
  EntityHandle skill = Cast(t.world, t.config, {10_fx, 0_fx, 20_fx});
  t.world.F().Add(skill, SkillTrackingHitComp{});
  // A copy, taken after activation and before the run: drawing from it replays the skill's numbers
  // without moving the frame's generator.
  RngSession expected = t.world.F().RNG();
  t.world.Run(t.config, skill, 1);
  const SkillTrackingHitComp* record = t.world.F().Get<SkillTrackingHitComp>(skill);
  ASSERT_EQ(record->CurIndexPos, 2);
  for (int bolt = 0; bolt < 2; ++bolt) {
    // X must be drawn before Z. The offsets fill a square of half-width 3 around the cast point,
    // so a point may lie further than 3 from it.
    Fixed rx = expected.Next(-3_fx, 3_fx);
    Fixed rz = expected.Next(-3_fx, 3_fx);
    EXPECT_EQ(record->PosHit[bolt], (FixedVector3{10_fx + rx, 0_fx, 20_fx + rz})) << "bolt " << bolt;
  }
  // Equal sessions show that two bolts took exactly these four draws; an extra draw would shift
  // every later random result of the frame.
  EXPECT_EQ(t.world.F().RNG(), expected);
}

TEST(Thunderstorm, BurstsStrikeEveryIntervalPlusTwoTicksUntilTheDurationEnds) {
  // A zero square: every bolt falls on the cast point, where an enemy stands; an ally beside it is spared.
  Thunder t(1, 0_fx, 0.05_fx, 0.5_fx);
  EntityHandle enemy = t.world.Unit({}, Constant::ColliderLayerEnemy);
  EntityHandle ally = t.world.Unit({}, Constant::ColliderLayerAlly);
  EntityHandle skill = Cast(t.world, t.config, {});
  t.world.F().Add(skill, SkillTrackingHitComp{});
  std::vector<int> strikeTicks;
  // Sixty ticks are well beyond the half second of life, so the loop normally stops because the
  // entity is gone.
  for (int tick = 0; tick < 60 && t.world.F().Exists(skill); ++tick) {
    // Comparing the count around one update notes the tick once, however many hits fell in it.
    int before = t.hurt.On(enemy);
    t.world.Run(t.config, skill, 1);
    if (t.hurt.On(enemy) > before) strikeTicks.push_back(tick);
  }
  // 0.05 s (raw 3277) takes 4 additions of 1092; then the switch tick, then the strike: 4 + 2 ticks apart.
  ASSERT_GE(strikeTicks.size(), 3u);
  // The first burst does not wait for the interval; only the following ones do.
  EXPECT_EQ(strikeTicks[0], 0);
  EXPECT_EQ(strikeTicks[1], 6);
  EXPECT_EQ(strikeTicks[2], 12);
  EXPECT_FALSE(t.world.F().Exists(skill));
  EXPECT_EQ(t.hurt.On(ally), 0);
}

TEST(Thunderstorm, WithoutBoltsItDrawsNothingAndStillLivesItsDuration) {
  Thunder t(0, 3_fx, 0_fx, 0.5_fx);
  EntityHandle skill = Cast(t.world, t.config, {});
  RngSession before = t.world.F().RNG();
  int updates = t.world.Run(t.config, skill, 100);
  EXPECT_EQ(t.world.F().RNG(), before);
  // Thirty additions give 32760, eight raw units short of 32768; the 31st passes it, and the next
  // update finds the time used up and ends the skill.
  EXPECT_EQ(updates, 32);  // 0.5 s of 1092-raw ticks is reached after 31 additions
}

// The skill entity gets no SkillTrackingHitComp here, although the enemy stands inside the square.
// The changed generator shows that the bolts were still rolled.
TEST(Thunderstorm, WithoutAHitRecordBoltsStrikeNothingButStillDraw) {
  Thunder t(3, 2_fx, 1_fx, 1_fx);
  EntityHandle enemy = t.world.Unit({}, Constant::ColliderLayerEnemy);
  EntityHandle skill = Cast(t.world, t.config, {});
  RngSession before = t.world.F().RNG();
  t.world.Run(t.config, skill, 1);
  EXPECT_EQ(t.hurt.On(enemy), 0);
  EXPECT_NE(t.world.F().RNG(), before);
}

TEST(EarthQuake, EachSideGetsItsOwnEffectAndTheShockCounterRises) {
  RangedWorld w;
  auto& config = w.Asset<EarthQuakePlayerSkill>();
  config.Radius = 5_fx;
  config.TimeInterVal = 0_fx;
  config.ActivationTime = 1_fx;
  config.EffectForWall = RangedWorld::Entry(Crack);
  config.EffectForAlly = RangedWorld::Entry(Cheer);
  config.effectDataForEnemy = {RangedWorld::Entry(Hurt)};
  auto& hurt = w.Effect(Hurt);
  auto& cheer = w.Effect(Cheer);
  auto& crack = w.Effect(Crack);
  EntityHandle enemy = w.Unit({1_fx, 0_fx, 0_fx}, Constant::ColliderLayerEnemy);
  // The side is set in the health component as well as by the collider layer.
  w.F().Get<HealthComp>(enemy)->TeamID = TeamID::ENEMY;
  EntityHandle ally = w.Unit({0_fx, 0_fx, 1_fx}, Constant::ColliderLayerAlly);
  w.F().Get<HealthComp>(ally)->TeamID = TeamID::ALLY;
  // The wall shares the enemy side but carries WallBaseComp, which earns it the wall effect in
  // place of the enemy one.
  EntityHandle wall = w.Unit({2_fx, 0_fx, 0_fx}, Constant::ColliderLayerEnemyConstruct);
  w.F().Add(wall, WallBaseComp{});
  // The rock lies 2 units away on the enemy layer, well inside the radius, yet no effect may reach
  // it: layer and distance alone do not make a target.
  EntityHandle rock = w.Rock({0_fx, 0_fx, 2_fx}, Constant::ColliderLayerEnemy);
  EntityHandle far = w.Unit({9_fx, 0_fx, 0_fx}, Constant::ColliderLayerEnemy);

  EntityHandle skill = Cast(w, config, {});
  w.Run(config, skill, 1);
  // AmountTarget on the skill entity serves as the shock counter and stands at 1 after the first
  // shock.
  EXPECT_EQ(w.F().Get<SkillFieldsInfoComp>(skill)->AmountTarget, 1);
  EXPECT_EQ(hurt.On(enemy), 1);
  EXPECT_EQ(cheer.On(ally), 1);
  EXPECT_EQ(hurt.On(ally), 0);
  EXPECT_EQ(crack.On(wall), 1);
  EXPECT_EQ(hurt.On(wall), 0);
  EXPECT_EQ(hurt.On(rock) + cheer.On(rock) + crack.On(rock), 0);
  EXPECT_EQ(hurt.On(far), 0);
  w.Run(config, skill, 2);  // with no interval the next shock comes every second tick
  EXPECT_EQ(hurt.On(enemy), 2);
}

// With a duration of 0 the end check already holds at the first update. It comes before the shock,
// so an enemy on the very cast point is spared.
TEST(EarthQuake, EndsBeforeItsWorkOnceTheDurationHasPassed) {
  RangedWorld w;
  auto& config = w.Asset<EarthQuakePlayerSkill>();
  config.Radius = 5_fx;
  config.ActivationTime = 0_fx;
  config.effectDataForEnemy = {RangedWorld::Entry(Hurt)};
  auto& hurt = w.Effect(Hurt);
  EntityHandle enemy = w.Unit({}, Constant::ColliderLayerEnemy);
  EntityHandle skill = Cast(w, config, {});
  w.Run(config, skill, 1);
  EXPECT_FALSE(w.F().Exists(skill));
  EXPECT_EQ(hurt.On(enemy), 0);
}

struct Flame {
  RangedWorld world;
  HellFlamePlayerSkill& config = world.Asset<HellFlamePlayerSkill>();
  Testing::RecordingEffect& hurt = world.Effect(Hurt);

  explicit Flame(int pulses) {
    config.AmountTarget = static_cast<byte>(pulses);
    // The step between pulses: from a cast at z 10 they fall at 10, 13 and 16, and 19 would need a
    // fourth. A radius of 1 keeps neighbouring pulses apart, so one unit is not struck twice.
    config.ExtraRangeStrange = 3_fx;
    config.Radius = 1_fx;
    config.TimeInterVal = 0_fx;
    config.effectDataForEnemy = {RangedWorld::Entry(Hurt)};
  }
};

TEST(HellFlame, PulsesMarchAlongZAndTheFlameEndsTheUpdateAfterTheLast) {
  Flame flame(3);
  EntityHandle atCast = flame.world.Unit({0_fx, 0_fx, 10_fx}, Constant::ColliderLayerEnemy);
  EntityHandle second = flame.world.Unit({0_fx, 0_fx, 13_fx}, Constant::ColliderLayerEnemy);
  EntityHandle third = flame.world.Unit({0_fx, 0_fx, 16_fx}, Constant::ColliderLayerEnemy);
  EntityHandle beyond = flame.world.Unit({0_fx, 0_fx, 19_fx}, Constant::ColliderLayerEnemy);
  EntityHandle skill = Cast(flame.world, flame.config, {0_fx, 0_fx, 10_fx});
  int updates = flame.world.Run(flame.config, skill, 50);
  EXPECT_EQ(updates, 6);  // pulse, switch, pulse, switch, pulse, end
  EXPECT_FALSE(flame.world.F().Exists(skill));
  for (EntityHandle hit : {atCast, second, third}) EXPECT_EQ(flame.hurt.On(hit), 1);
  EXPECT_EQ(flame.hurt.On(beyond), 0);
}

// The pulse count is checked before pulsing, so a count of 0 ends the flame without a strike at
// the cast point.
TEST(HellFlame, WithoutPulsesItEndsAtItsFirstUpdate) {
  Flame flame(0);
  EntityHandle enemy = flame.world.Unit({}, Constant::ColliderLayerEnemy);
  EntityHandle skill = Cast(flame.world, flame.config, {});
  EXPECT_EQ(flame.world.Run(flame.config, skill, 5), 1);
  EXPECT_EQ(flame.hurt.On(enemy), 0);
}

TEST(MoraleUp, EveryTroopOnTheAllyLayerIsCheeredWhereverThePlayerTaps) {
  RangedWorld w;
  auto& config = w.Asset<MoraleUpUtilSkill>();
  config.effectDataForMine = {RangedWorld::Entry(Cheer)};
  auto& cheer = w.Effect(Cheer);
  EntityHandle near = w.Unit({}, Constant::ColliderLayerAlly);
  EntityHandle far = w.Unit({30_fx, 0_fx, 30_fx}, Constant::ColliderLayerAlly);
  EntityHandle enemy = w.Unit({}, Constant::ColliderLayerEnemy);
  EntityHandle building = w.Unit({}, Constant::ColliderLayerAlly);  // no TroopStats
  for (EntityHandle troop : {near, far, enemy}) w.F().Add(troop, TroopStats{});
  EntityHandle skill = Cast(w, config, {-20_fx, 0_fx, -20_fx});
  // No Run was needed: the cheer and the removal of the skill entity both happen on activation.
  EXPECT_FALSE(w.F().Exists(skill));
  EXPECT_EQ(cheer.On(near), 1);
  EXPECT_EQ(cheer.On(far), 1);
  // The first application belongs to the troop created first.
  EXPECT_EQ(cheer.Applied[0].Giver, near);  // each troop cheers itself
  EXPECT_EQ(cheer.On(enemy), 0);
  EXPECT_EQ(cheer.On(building), 0);
}

TEST(MultiGold, RaisesTheGoldMultiplierForItsDurationAndCastsAddUp) {
  RangedWorld w;
  auto& config = w.Asset<MultiGoldUtilSkill>();
  config.Multi = 0.5_fx;
  config.ActivationTime = 1_fx;
  // A live reference into the controller, so each check below reads the current multiplier.
  Fixed& multi = GlobalGameController(w.F()).Multi;
  multi = 1_fx;
  EntityHandle first = Cast(w, config, {});
  EXPECT_EQ(multi, 1.5_fx);
  // Thirty updates are about half of the first cast's second, so the two casts overlap.
  w.Run(config, first, 30);
  EntityHandle second = Cast(w, config, {});
  EXPECT_EQ(multi, 2_fx);
  w.Run(config, first, 100);
  EXPECT_FALSE(w.F().Exists(first));
  // Run advances only the entity it is given. The first cast takes back its own 0.5, from 2 to
  // 1.5, while the second still holds its share.
  EXPECT_EQ(multi, 1.5_fx);
  w.Run(config, second, 100);
  EXPECT_FALSE(w.F().Exists(second));
  EXPECT_EQ(multi, 1_fx);
}

}  // namespace
}  // namespace Sim
