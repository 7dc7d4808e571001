// Level growth and the initialisation of troops and enemies, to the raw value.
#include <gtest/gtest.h>

#include "TestBattle.h"
#include "simulation/rules/troops/TroopInit.h"

namespace RulesTest {
namespace {

// Checks how a unit gets its starting stats: InitStatBylevel is called on bare components, while
// InitTroop and InitEnemy run on entities created in a started TestBattle. The growth cases
// compare raw fixed-point numbers, so a change in rounding shows up as a failure. The battle tests
// first change config assets, then call Start, create an entity from a template, run the set-up
// and read the components back from the frame. Troops and enemies go through the same pattern,
// which shows where the two differ: side, collider layer, target mask and the source of the level.
struct GrowthCase {
  int64_t RawBase;
  int64_t RawShare;
  byte Level;
  int64_t RawResult;
};

// The parameters are raw 16.16 values, so 1 << 16 stands for 1.0 and a raw base of 3 is a tiny
// fraction that brings out the rounding.
class LevelGrowth : public ::testing::TestWithParam<GrowthCase> {};

// value + (value x level) x share, the last a fixed-point product rounding toward minus infinity.
TEST_P(LevelGrowth, DamageAndHealthGrowByTheExactFormula) {
  const GrowthCase& c = GetParam();
  TroopAllyConfig config;
  config.PercentDamagePerLevel = Fixed::FromRaw(c.RawShare);
  // Both shares get the same number, and damage and health start from the same base, so one
  // expected result serves for both.
  config.PercentHPPerLevel = Fixed::FromRaw(c.RawShare);
  AttackComp attack;
  attack.attack.Damage = Fixed::FromRaw(c.RawBase);
  attack.attack.MaxDamage = Fixed::FromRaw(c.RawBase);
  HealthComp health;
  health.HealthValue = Fixed::FromRaw(c.RawBase);
  InitStatBylevel(config, c.Level, &attack, &health);
  EXPECT_EQ(attack.attack.Damage.Raw, c.RawResult);
  EXPECT_EQ(attack.attack.MaxDamage.Raw, c.RawBase);  // the maximum keeps its level-0 value
  EXPECT_EQ(health.HealthValue.Raw, c.RawResult);
  EXPECT_EQ(health.MaxHealth.Raw, c.RawResult);
}

// In the two small cases 3 x 5 = 15 and 15 x 6554 = 98310, about 1.5 x 65536. The positive product
// floors to 1 and gives 4; the negative one floors to -2 and gives -5, where rounding toward zero
// would give -4.
INSTANTIATE_TEST_SUITE_P(
    RawValues, LevelGrowth,
    ::testing::Values(GrowthCase{10 << 16, 1 << 15, 3, 25 << 16},            // 10 at +50 % a level, level 3: 25
                      GrowthCase{100 << 16, 1 << 14, 2, 150 << 16},          // 100 at +25 %, level 2: 150
                      GrowthCase{7 << 16, 6554, 0, 7 << 16},                 // level 0 keeps the value
                      GrowthCase{3, 6554, 5, 3 + ((15 * 6554) >> 16)},       // 3 raw: the product floors to 1
                      GrowthCase{-3, 6554, 5, -3 + ((-15 * 6554) >> 16)}));  // a negative product floors down

TEST(TroopInit, ATroopJoinsThePlayersSideWithItsConfigsStats) {
  TestBattle battle;
  // The config has to change before Start, and the value 3 must turn up again in the steering
  // component below.
  battle.Swordman->MaxForce = Fx(3);
  battle.Start();
  EntityHandle e = battle.F().Create(battle.TroopTemplate);
  // Star 1 and level 0 are passed here; at level 0 there is no growth, so the health below is the
  // plain 100.
  InitTroop(battle.F(), *battle.Swordman, e, 1, 0, Fixed::One(), AssetRefHeathCompConfig{battle.TroopHealth->Id});
  Frame& f = battle.F();
  EXPECT_EQ(f.Get<HealthComp>(e)->TeamID, TeamID::ALLY);
  EXPECT_EQ(f.Get<HealthComp>(e)->HealthValue, Fx(100));
  EXPECT_EQ(f.Get<HealthComp>(e)->MaxHealth, Fx(100));
  EXPECT_EQ(f.Get<HealthComp>(e)->clan, Clan::INFANTRY);
  // The collider layer says which side the unit itself stands on, while the attack mask on the
  // next line names the layers it may strike, units and buildings of the other side.
  EXPECT_EQ(f.Get<PhysicsCollider3D>(e)->Layer, Constant::ColliderLayerAlly);
  EXPECT_EQ(f.Get<AttackComp>(e)->Layer, Constant::LayerEnemy | Constant::LayerEnemyConstruct);
  EXPECT_EQ(f.Get<FlowFieldSteeringComp>(e)->MaxForce, Fx(3));
  EXPECT_EQ(f.Get<FlowFieldSteeringComp>(e)->SeparationRadius, Fx(2));
  EXPECT_EQ(f.Get<FlowFieldSteeringComp>(e)->Cohesion, Constant::DETECT_RANGE);
  EXPECT_EQ(f.Get<MoveComp>(e)->MaxSpeed, Fx(3));
  EXPECT_TRUE(f.Get<MoveComp>(e)->IsCanMove);
  EXPECT_EQ(f.Get<TroopStats>(e)->Star, 1);
  EXPECT_EQ(f.Get<TroopStats>(e)->TroopConfig.Id, battle.Swordman->Id);
  // The effect list must resolve after the set-up, because a component whose list reference is
  // none has nowhere to put effects.
  EXPECT_TRUE(f.ResolveList(f.Get<AttrEffectController>(e)->EffectEntity).IsValid());
}

struct EnemyLevelCase {
  byte LevelEnemy;
  byte Level;
  byte Star;
};

class EnemyLevel : public ::testing::TestWithParam<EnemyLevelCase> {};

TEST_P(EnemyLevel, EnemiesTakeTheLevelOfTheBattlesWaveRow) {
  TestBattle battle;
  // The level is not an argument of InitEnemy; it comes from this wave row, which therefore has to
  // be set before Start.
  battle.Waves->Phases[0].LevelEnemy = GetParam().LevelEnemy;
  battle.Start();
  EntityHandle e = battle.F().Create(battle.EnemyTemplate);
  InitEnemy(battle.F(), *battle.Orc, e, Fx(2), AssetRefHeathCompConfig{battle.EnemyHealth->Id});
  const auto& stats = *battle.F().Get<TroopStats>(e);
  EXPECT_EQ(stats.Level, GetParam().Level);
  EXPECT_EQ(stats.Star, GetParam().Star);
  EXPECT_EQ(battle.F().Get<HealthComp>(e)->TeamID, TeamID::ENEMY);
  EXPECT_EQ(battle.F().Get<PhysicsCollider3D>(e)->Layer, Constant::ColliderLayerEnemy);
  EXPECT_EQ(battle.F().Get<AttackComp>(e)->Layer, Constant::LayerAlly | Constant::LayerAllyConstruct);
  // Health is compared at level 0 alone, since at higher levels the growth per level would enter
  // the result as well.
  if (GetParam().Level == 0) {
    EXPECT_EQ(battle.F().Get<HealthComp>(e)->MaxHealth, Fx(100));  // 50 x 2
  }
}

// InitEnemy normally sets a mask of allied units and buildings, but a mask of buildings alone must
// survive it. Otherwise a raider would turn aside to fight troops.
TEST(EnemyTargets, ARaiderKeepsTheBuildingsOnlyMaskItsTemplateGives) {
  TestBattle battle;
  battle.Start();
  Frame& f = battle.F();
  EntityHandle raider = f.Create(battle.EnemyTemplate);
  // The mask is written into the component by hand before the set-up, in place of a template that
  // carries it.
  f.Get<AttackComp>(raider)->Layer = Constant::LayerAllyConstruct;
  InitEnemy(f, *battle.Orc, raider, Fx(1), AssetRefHeathCompConfig{battle.EnemyHealth->Id});
  EXPECT_EQ(f.Get<AttackComp>(raider)->Layer, Constant::LayerAllyConstruct);
  // An own troop's set-up still picks the enemy side whatever the template says.
  EntityHandle troop = f.Create(battle.TroopTemplate);
  f.Get<AttackComp>(troop)->Layer = Constant::LayerAllyConstruct;
  InitTroop(f, *battle.Swordman, troop, 1, 0, Fx(1), {});
  EXPECT_EQ(f.Get<AttackComp>(troop)->Layer, Constant::LayerEnemy | Constant::LayerEnemyConstruct);
}

// The row's level counts from one and the stored level from zero, so 7 becomes 6 and 4 becomes 3.
// Zero has nothing to subtract and stays 0 instead of wrapping round in the byte.
INSTANTIATE_TEST_SUITE_P(Rows, EnemyLevel,
                         ::testing::Values(EnemyLevelCase{7, 6, 1}, EnemyLevelCase{4, 3, 0},
                                           EnemyLevelCase{0, 0, 0}));  // 0 is no level 255

}  // namespace
}  // namespace RulesTest
