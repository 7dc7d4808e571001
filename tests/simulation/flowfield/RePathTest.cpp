#include <gtest/gtest.h>

#include "tests/simulation/flowfield/FlowWorld.h"

namespace Sim::FlowTest {
namespace {

// A mover walking from the left of row 20 to its right, its field searched.
EntityHandle WalkAlongRow20(FlowWorld& world) {
  const EntityHandle e = world.AddMover(CentreOf(20, 5));
  world.SendTo(e, CentreOf(20, 40));
  FlowFieldsHelper::RunQueuedSearches(world.F());
  return e;
}

TEST(RePath, AHeldCellPatchesTheFieldsOfOtherMoversUnderWay) {
  FlowWorld world(5);
  FlowFieldSystem system;
  const EntityHandle walker = WalkAlongRow20(world);
  const EntityHandle standing = world.AddMover(CentreOf(3, 3));
  world.SendTo(standing, CentreOf(20, 40));
  FlowFieldsHelper::RunQueuedSearches(world.F());
  world.Of<MoveComp>(standing).IsMoving = false;
  const EntityHandle attacker = WalkAlongRow20(world);

  FlowFieldCost& field = world.Of<FlowFieldPathFinderComp>(walker).Fields;
  const int held = At(20, 20);
  ASSERT_EQ(field.VectorMove[At(20, 19)], Vector2Int::Right);
  const uint8_t before = field.Cost[held];
  system.InceaseCostCell(world.F(), static_cast<int16_t>(held), attacker);

  EXPECT_EQ(field.Cost[held], before + 100);
  // The cell left of the held one stepped into it; it now turns aside.
  EXPECT_EQ(field.VectorMove[At(20, 19)], Vector2Int::Top);
  // The raiser's own field and a standing mover's field are untouched.
  EXPECT_EQ(world.Of<FlowFieldPathFinderComp>(attacker).Fields.Cost[held], before);
  EXPECT_EQ(world.Of<FlowFieldPathFinderComp>(standing).Fields.Cost[held],
            world.Of<FlowFieldPathFinderComp>(attacker).Fields.Cost[held]);

  system.DeceaseCostCell(world.F(), static_cast<int16_t>(held), attacker);
  EXPECT_EQ(field.Cost[held], before);
}

TEST(RePath, AMoverWhoseTargetIsTheChangedCellKeepsItsZero) {
  FlowWorld world(5);
  FlowFieldSystem system;
  const EntityHandle walker = WalkAlongRow20(world);
  const EntityHandle attacker = world.AddMover(CentreOf(20, 40));
  system.InceaseCostCell(world.F(), static_cast<int16_t>(At(20, 40)), attacker);
  EXPECT_EQ(world.Of<FlowFieldPathFinderComp>(walker).Fields.Cost[At(20, 40)], 0);
}

// True when the field leads from start to target without entering a cell dearer than limit.
bool LeadsAround(const FlowFieldCost& field, const FlowField& grid, int start, int target, int limit) {
  int cell = start;
  for (int steps = 0; steps < FlowGrid::FlowFieldLenght && cell != target; ++steps) {
    const Vector2Int step = field.VectorMove[cell];
    if (step == Vector2Int::Zero) return false;
    cell += step.X * FlowGrid::GridSizeZ + step.Y;
    if (grid.BaseFlowFields[cell].Cost > limit) return false;
  }
  return cell == target;
}

TEST(RePath, SearchesGoAroundAConstructionUntilItIsDemolished) {
  FlowWorld world(1);
  const EntityHandle walker = world.AddMover(CentreOf(20, 5));
  // A wall across rows 10..31 at column 20 (x from -20 to 22, z around -7).
  const EntityHandle wall = world.AddBuilding(Ground(Fixed::FromInt(1), Fixed::FromInt(-7)),
                                              FixedVector3{Fixed::FromInt(21), Fixed::One(), Fixed::Parse("0.5")});
  ASSERT_EQ(world.CostAt(20, 20), 201);
  ASSERT_EQ(world.CostAt(9, 20), 1);
  world.SendTo(walker, CentreOf(20, 40));
  world.Tick();
  const FlowFieldCost& field = world.Of<FlowFieldPathFinderComp>(walker).Fields;
  EXPECT_TRUE(LeadsAround(field, world.Grid(), At(20, 5), At(20, 40), 99));
  EXPECT_GT(field.Cost[At(20, 5)], 35);

  FlowFieldsHelper::DecreaseCost(world.F(), wall, world.Of<Transform3D>(wall));
  EXPECT_EQ(world.CostAt(20, 20), 1);
  world.SendTo(walker, CentreOf(20, 41));
  world.Tick();
  EXPECT_EQ(field.Cost[At(20, 5)], 36);
}

TEST(HeadlessRun, MoverReachesItsTargetAroundAnObstacle) {
  FlowWorld world(1);
  // A wall with its only gaps near the grid's edges, between the mover and its target.
  world.AddBuilding(Ground(Fixed::FromInt(0), Fixed::FromInt(1)),
                    FixedVector3{Fixed::FromInt(33), Fixed::One(), Fixed::Parse("0.9")});
  const FixedVector3 target = CentreOf(20, 40);
  const EntityHandle mover = world.AddMover(CentreOf(20, 8));
  world.SendTo(mover, target);
  int ticks = 0;
  bool enteredBlocked = false;
  for (; ticks < 60 * 120 && (ticks == 0 || world.Of<MoveComp>(mover).IsMoving); ++ticks) {
    world.Tick();
    const int cell = FlowGrid::CellIndexByPos(world.Of<Transform3D>(mover).Position);
    enteredBlocked |= world.Grid().BaseFlowFields[cell].Cost >= 100;
  }
  EXPECT_FALSE(enteredBlocked);
  EXPECT_FALSE(world.Of<MoveComp>(mover).IsMoving);
  const FixedVector3 rest = world.Of<Transform3D>(mover).Position;
  EXPECT_LT(FixedVector3::Distance(rest, target), Fixed::FromInt(2)) << ticks << " ticks";
}

}  // namespace
}  // namespace Sim::FlowTest
