/*
 * Checks how base cell costs change when something stands on the flow-field grid. Footprints of
 * buildings and towers add 200 through FlowFieldsHelper, and an attacker holding its cell adds 100
 * through FlowFieldSystem. Both act on the same grid in the frame, so the last test stacks them
 * and takes them back one at a time. A cell at 100 or more counts as blocked, while the mover's
 * own record says whether it holds a cell.
 */
#include <gtest/gtest.h>

#include "tests/simulation/flowfield/FlowWorld.h"

namespace Sim {
namespace {

using namespace FlowTest;

TEST(Footprints, BoxRaisesTheCellsUnderItAndLoweringRestoresThem) {
  FlowWorld world(5);
  // The origin is the corner shared by rows 19 and 20 and columns 23 and 24, so this small box
  // touches exactly four cells; the ring around them is checked to stay at 5.
  const EntityHandle building = world.AddBuilding(Ground(0, 0), FixedVector3::FromInt(1, 3, 1));
  for (int row = 18; row <= 21; ++row) {
    for (int column = 22; column <= 25; ++column) {
      const bool under = row >= 19 && row <= 20 && column >= 23 && column <= 24;
      EXPECT_EQ(world.CostAt(row, column), under ? 205 : 5) << row << "," << column;
    }
  }
  // Lowering gets the same entity and transform that AddBuilding used for the raise, so it reaches
  // the same four cells: 205 - 200 = 5.
  FlowFieldsHelper::DecreaseCost(world.F(), building, world.Of<Transform3D>(building));
  for (int row = 18; row <= 21; ++row)
    for (int column = 22; column <= 25; ++column) EXPECT_EQ(world.CostAt(row, column), 5);
}

TEST(Footprints, SphereRaisesOneCellAndNoColliderOrTriggerNothing) {
  FlowWorld world(5);
  Frame& f = world.F();
  const EntityHandle tower = f.Create();
  f.Add(tower, PhysicsCollider3D::Create(Shape3D::Sphere(Fixed::FromInt(3)), 16));
  FlowFieldsHelper::IncreaseCost(f, tower, Transform3D::At(CentreOf(7, 9)));
  EXPECT_EQ(world.CostAt(7, 9), 205);
  // The radius of 3 is wider than a cell of size 2, yet the neighbour keeps its cost: a sphere
  // counts only at the cell of its centre.
  EXPECT_EQ(world.CostAt(7, 10), 5);
  const EntityHandle bare = f.Create();
  FlowFieldsHelper::IncreaseCost(f, bare, Transform3D::At(CentreOf(3, 3)));
  EXPECT_EQ(world.CostAt(3, 3), 5);
  // A ground marker's trigger box lies on the lane it marks without closing it.
  const EntityHandle marker = f.Create();
  PhysicsCollider3D zone = PhysicsCollider3D::Create(Shape3D::Box(FixedVector3::FromInt(4, 1, 4)), 15);
  zone.IsTrigger = true;
  f.Add(marker, zone);
  FlowFieldsHelper::IncreaseCost(f, marker, Transform3D::At(CentreOf(12, 12)));
  EXPECT_EQ(world.CostAt(12, 12), 5);
}

TEST(HeldCells, AttackerHoldsOnePassableCellAndGivesItBack) {
  FlowWorld world(5);
  FlowFieldSystem system;
  Frame& f = world.F();
  const EntityHandle attacker = world.AddMover(CentreOf(10, 10));
  FlowFieldCost& held = world.Of<FlowFieldPathFinderComp>(attacker).Fields;

  // 99 is the dearest cost that is still passable, so the hold is accepted and gives 99 + 100 =
  // 199.
  world.SetCost(10, 10, 99);
  system.InceaseCostCell(f, At(10, 10), attacker);
  EXPECT_EQ(world.CostAt(10, 10), 199);
  EXPECT_EQ(held.IndexCellICreaseCost, 1);
  EXPECT_EQ(held.CellICreaseCost[0], At(10, 10));

  // A second hold is refused while one is held.
  system.InceaseCostCell(f, At(10, 11), attacker);
  EXPECT_EQ(world.CostAt(10, 11), 5);

  // A blocked cell is never held.
  const EntityHandle other = world.AddMover(CentreOf(12, 12));
  world.SetCost(12, 12, 100);
  system.InceaseCostCell(f, At(12, 12), other);
  EXPECT_EQ(world.CostAt(12, 12), 100);
  EXPECT_EQ(world.Of<FlowFieldPathFinderComp>(other).Fields.IndexCellICreaseCost, 0);

  // Give-back does nothing below 100 and takes 100 otherwise, whoever raised it.
  system.DeceaseCostCell(f, At(10, 11), attacker);
  EXPECT_EQ(world.CostAt(10, 11), 5);
  system.DeceaseCostCell(f, At(12, 12), other);
  EXPECT_EQ(world.CostAt(12, 12), 0);
  system.DeceaseCostCell(f, At(10, 10), attacker);
  EXPECT_EQ(world.CostAt(10, 10), 99);

  // Indices off the grid are ignored.
  system.InceaseCostCell(f, -1, other);
  system.InceaseCostCell(f, 1920, other);
  EXPECT_EQ(world.Of<FlowFieldPathFinderComp>(other).Fields.IndexCellICreaseCost, 0);
}

TEST(HeldCells, FootprintOverAHeldCellIsTakenBackExactly) {
  FlowWorld world(60);
  FlowFieldSystem system;
  Frame& f = world.F();
  const EntityHandle attacker = world.AddMover(CentreOf(20, 24));
  system.InceaseCostCell(f, At(20, 24), attacker);
  EXPECT_EQ(world.CostAt(20, 24), 160);
  // Two overlapping buildings land on the held cell.
  const EntityHandle first = world.AddBuilding(CentreOf(20, 24), FixedVector3{});
  const EntityHandle second = world.AddBuilding(CentreOf(20, 24), FixedVector3{});
  // The true sum is 60 + 100 + 200 + 200 = 560, but the stored byte stops at 255. The give-backs
  // below leave 460, then 260, both still shown as 255, and finally 60.
  EXPECT_EQ(world.CostAt(20, 24), 255);
  // The attacker leaves: its give-back is not skipped.
  world.Of<FlowFieldPathFinderComp>(attacker).Fields.IndexCellICreaseCost = 0;
  system.DeceaseCostCell(f, At(20, 24), attacker);
  FlowFieldsHelper::DecreaseCost(f, first, world.Of<Transform3D>(first));
  EXPECT_EQ(world.CostAt(20, 24), 255);
  FlowFieldsHelper::DecreaseCost(f, second, world.Of<Transform3D>(second));
  EXPECT_EQ(world.CostAt(20, 24), 60);
}

}  // namespace
}  // namespace Sim
