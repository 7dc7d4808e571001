// The square formation's layout and the other deploy variants.
#include <gtest/gtest.h>

#include "TestBattle.h"
#include "simulation/rules/formations/SquareFormation.h"

namespace RulesTest {
namespace {

// Checks where units are placed: first the pure position arithmetic of the square, then the sector
// chosen from the direction to the enemy base, then the variants that write into a unit's
// MoveComp. Expected positions are worked out by hand. In the first test unit 4 of three columns
// falls in column 4 mod 3 = 1 and row 4 / 3 = 1, which gives (-2, 0, -2). Zero columns must give
// the centre and not divide by zero.
TEST(Formation, SquareColumnsAlternateAroundTheCentreAndRowsGoBack) {
  TestBattle battle;
  battle.Start();
  const SquareDeploy& square = *battle.Formation;
  const int64_t xs[] = {0, -2, 2, 0, -2, 2};
  const int64_t zs[] = {0, 0, 0, -2, -2, -2};
  for (int32_t i = 0; i < 6; ++i)
    EXPECT_EQ(CalculatePos(battle.F(), square, 3, V(0, 0, 0), i), V(xs[i], 0, zs[i])) << i;
  // Rows repeat after MaxColumn rows: the fifth unit of two columns stands on the first.
  EXPECT_EQ(CalculatePos(battle.F(), square, 2, V(0, 0, 0), 4), V(0, 0, 0));
  EXPECT_EQ(CalculatePos(battle.F(), square, 0, V(0, 0, 0), 4), V(0, 0, 0));
}

TEST(Formation, TheSectorFollowsTheDirectionToTheEnemyBase) {
  TestBattle battle;
  // Each entry is an angle range in degrees, and its place in the list is the index returned. The
  // ranges are deliberately not sorted by angle here, so the index cannot be mistaken for a rank.
  battle.Formation->DeployDetails = {DeployDetail{Fx(80), Fx(100)}, DeployDetail{Fx(-10), Fx(10)},
                                     DeployDetail{Fx(30), Fx(60)}, DeployDetail{Fx(-100), Fx(-80)}};
  battle.Start();
  const SquareDeploy& square = *battle.Formation;
  Frame& f = battle.F();
  // Enemy base at (0, 0, 34).
  EXPECT_EQ(CalculateIndexDeployByAngle(f, square, V(0, 0, 0)), 0);
  // The angle is measured from the X axis towards Z. From (-20, 34) the base lies along (20, 0),
  // which is 0 degrees and entry 1. From (-20, 14) it lies along (20, 20), which is 45 degrees and
  // entry 2. From (0, 60) it lies along (0, -26), which is -90 degrees and entry 3.
  EXPECT_EQ(CalculateIndexDeployByAngle(f, square, V(-20, 0, 34)), 1);
  EXPECT_EQ(CalculateIndexDeployByAngle(f, square, V(-20, 0, 14)), 2);
  EXPECT_EQ(CalculateIndexDeployByAngle(f, square, V(0, 0, 60)), 3);
  EXPECT_EQ(CalculateIndexDeployByAngle(f, square, V(20, 0, 34)), -1);  // 180 degrees: no sector
  // Sector 1 lays columns along Z, rows back along -X; sector 2 steps Z by 1 per column.
  EXPECT_EQ(CalculatePos(f, square, 3, V(-20, 0, 34), 4), V(-2, 0, -2));
  EXPECT_EQ(CalculatePos(f, square, 3, V(-20, 0, 14), 4), V(0, 0, -3));
  // Without a matching sector there is no offset at all, so the units are placed on the given
  // point.
  EXPECT_EQ(CalculatePos(f, square, 3, V(20, 0, 34), 4), V(0, 0, 0));
}

TEST(Formation, PlaceOnlyVariantsAndEnemyTargets) {
  TestBattle battle;
  battle.Start();
  Frame& f = battle.F();
  EntityHandle unit = f.Create(battle.TroopTemplate);
  MoveComp& move = *f.Get<MoveComp>(unit);
  // A marker value that none of the calls below would produce, so that any write to the position
  // is noticed.
  move.MovePosition = V(1, 1, 1);
  CircleDeploy circle;
  circle.Deploy(f, 3, V(5, 0, 5), unit, 0, nullptr);
  circle.OnlySetPositionDeploy(f, 3, V(5, 0, 5), unit, 0, nullptr);
  battle.EnemyFormation->OnlySetPositionDeploy(f, 0, V(5, 0, 5), unit, 0, nullptr);
  EXPECT_EQ(move.MovePosition, V(1, 1, 1));

  StaticPositionDeploy fixed;
  fixed.Positions = {V(1, 0, 0), V(0, 0, 1)};
  fixed.OnlySetPositionDeploy(f, 3, V(5, 0, 5), unit, 1, nullptr);
  // The authored positions are offsets: (5, 0, 5) plus entry 1, (0, 0, 1). This call sets only the
  // position, so the deploy flag stays false.
  EXPECT_EQ(move.MovePosition, V(5, 0, 6));
  EXPECT_FALSE(move.IsDeploy);
  fixed.Deploy(f, 3, V(5, 0, 5), unit, 2, nullptr);  // past the authored positions: left alone
  EXPECT_EQ(move.MovePosition, V(5, 0, 6));
  fixed.Deploy(f, 3, V(5, 0, 5), unit, 0, nullptr);
  // Entry 0 gives (5, 0, 5) + (1, 0, 0). The full Deploy also raises the flag and sends the unit
  // walking to its place.
  EXPECT_EQ(move.MovePosition, V(6, 0, 5));
  EXPECT_TRUE(move.IsDeploy);
  EXPECT_EQ(move.MoveState, MoveState::MoveToFormationPos);

  // The state is reset so that the enemy formation can be shown to set a position without changing
  // it.
  move.MoveState = MoveState::None;
  battle.EnemyFormation->Deploy(f, 1, V(5, 0, 5), unit, 3, nullptr);
  EXPECT_EQ(move.MovePosition, V(6, 0, -15));
  EXPECT_EQ(move.MoveState, MoveState::None);
  battle.EnemyFormation->Deploy(f, 9, V(5, 0, 5), unit, 3, nullptr);  // no such target
  // The position is still that of the call before, so an unknown target leaves the unit's last
  // destination in place.
  EXPECT_EQ(move.MovePosition, V(6, 0, -15));
}

}  // namespace
}  // namespace RulesTest
