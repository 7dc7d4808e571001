/*
 * Tests the parts of steering one call at a time: starting and stopping a movement, reading a
 * direction from a field, and MoveAgent on a single mover. The fixture's Walker prepares a mover
 * with an order and a finished search, and Move then steers it once without a physics step. Tests
 * overwrite single field cells or components between the two to force a case. Where real
 * neighbours are needed, a full tick is run instead.
 */
#include <gtest/gtest.h>

#include "simulation/flowfield/MoveDirection.h"
#include "simulation/flowfield/MoveOps.h"
#include "tests/simulation/flowfield/FlowWorld.h"

namespace Sim {
namespace {

using namespace FlowTest;

// Lengths compared within a few raw steps of fixed-point rounding.
void ExpectLength(FixedVector3 v, Fixed expected) {
  EXPECT_NEAR(static_cast<double>(v.Magnitude().Raw), static_cast<double>(expected.Raw), 8.0);
}

class SteeringTest : public ::testing::Test {
 protected:
  // A mover walking its field (searched towards target) at rest in the cell at (row, column).
  EntityHandle Walker(int row, int column, FixedVector3 target) {
    const EntityHandle e = world.AddMover(CentreOf(row, column));
    world.SendTo(e, target);
    // No tick has scheduled a neighbour query when Move is called directly, so the handle is set
    // to -1 and the mover steers without neighbours.
    world.F().Get<FlowFieldSteeringComp>(e)->QueryIndex = -1;
    FlowFieldsHelper::RunQueuedSearches(world.F());
    return e;
  }
  // Steers one mover once. Nothing integrates the velocity afterwards, so position, velocity and
  // flags can be read just as MoveAgent left them.
  void Move(EntityHandle e) {
    Frame& f = world.F();
    FlowFieldSteeringSystem::MoveAgent(f, *f.Get<MoveComp>(e), *f.Get<FlowFieldPathFinderComp>(e),
                                       *f.Get<Transform3D>(e), *f.Get<PhysicsBody3D>(e), *f.Get<AttackComp>(e), e);
  }

  FlowWorld world{5};
};

TEST(MoveOps, StartKeepsASpeedAndStopClearsTheMovement) {
  FlowWorld world;
  const EntityHandle e = world.AddMover(CentreOf(1, 1));
  MoveComp& move = world.Of<MoveComp>(e);
  world.Of<PhysicsBody3D>(e).Drag = Fixed::FromInt(3);
  move.CurSpeed = Fixed::FromInt(2);
  MoveOps::StartMove(world.F(), e);
  EXPECT_EQ(move.CurSpeed, Fixed::FromInt(2));
  EXPECT_TRUE(move.IsMoving && move.IsHavePosition && !move.IsOdered);
  EXPECT_EQ(world.Of<PhysicsBody3D>(e).Drag, Fixed::Zero());
  move.CurSpeed = Fixed::Zero();
  MoveOps::StartMove(world.F(), e);
  // A speed of zero is replaced by the mover's own 3. It cannot come from the drag of 3 set above,
  // as the first start already cleared that.
  EXPECT_EQ(move.CurSpeed, Fixed::FromInt(3));
  // State and deploy flag are set first so that StopMove has something to clear.
  move.MoveState = MoveState::MoveToFormationPos;
  move.IsDeploy = true;
  MoveOps::StopMove(move);
  EXPECT_FALSE(move.IsMoving || move.IsDeploy || move.IsHavePosition);
  EXPECT_EQ(move.CurSpeed, Fixed::Zero());
  EXPECT_EQ(move.MoveState, MoveState::None);
}

TEST(MoveDirection, FieldStepsTargetLineAndCellsWithoutAStep) {
  auto finder = std::make_unique<FlowFieldPathFinderComp>();
  finder->TargetIndex = static_cast<int16_t>(At(20, 24));
  finder->Fields.VectorMove[At(10, 10)] = Vector2Int::Right;
  Vector2Int step;
  EXPECT_EQ(GetMoveDirByPos(*finder, CentreOf(10, 10), {}, step), FixedVector3::FromInt(0, 0, 1));
  EXPECT_EQ(step, Vector2Int::Right);
  // A cell without a step, away from the target, answers with Up instead of a ground direction.
  // The step is also reset to Zero and does not keep the Right of the call before.
  EXPECT_EQ(GetMoveDirByPos(*finder, CentreOf(10, 11), {}, step), FixedVector3::Up());
  EXPECT_EQ(step, Vector2Int::Zero);
  const FixedVector3 inTarget = CentreOf(20, 24);
  const FixedVector3 near = inTarget + FixedVector3{Fixed::Parse("0.9"), Fixed::Zero(), Fixed::Zero()};
  const FixedVector3 far =
      inTarget + FixedVector3{Fixed::Parse("0.8"), Fixed::Zero(), Fixed::Parse("0.8")};  // 1.13 away
  // In the target cell the distance to the exact position decides. 0.9 is under 1 and gives Zero,
  // which means arrived; 1.13 is over it and gives the plain difference (-0.8, 0, -0.8), not
  // scaled to length 1.
  EXPECT_EQ(GetMoveDirByPos(*finder, near, inTarget, step), FixedVector3::Zero());
  EXPECT_EQ(GetMoveDirByPos(*finder, far, inTarget, step), inTarget - far);
}

TEST_F(SteeringTest, FirstTickVelocityIsTheCappedSteerTowardsTheField) {
  const EntityHandle e = Walker(10, 10, CentreOf(10, 30));
  Move(e);
  const FixedVector3 v = world.Of<PhysicsBody3D>(e).Velocity;
  // From rest, one call adds no more than the steering cap, so the speed is 0.3 and not yet the
  // walking speed.
  ExpectLength(v, Fixed::Parse("0.3"));
  EXPECT_GT(v.Z, Fixed::Zero());
  EXPECT_EQ(v.X, Fixed::Zero());
  // The step just followed is remembered; the next call compares it with the new one to notice a
  // turn straight back.
  EXPECT_EQ(world.Of<MoveComp>(e).CurMoveDir, Vector2Int::Right);
  EXPECT_TRUE(world.Of<MoveComp>(e).IsMoving);
}

TEST_F(SteeringTest, ArrivalAndTurningStraightBackEndTheMovement) {
  const EntityHandle e = Walker(10, 10, CentreOf(10, 30));
  Transform3D& transform = world.Of<Transform3D>(e);
  MoveComp& move = world.Of<MoveComp>(e);
  // Within 1 unit of the move position in the target cell: arrived.
  transform.Position = move.MovePosition + FixedVector3{Fixed::Parse("0.9"), Fixed::Zero(), Fixed::Zero()};
  // Set by hand to show that arriving clears it along with the movement.
  move.IsSetOrderPosition = true;
  Move(e);
  EXPECT_FALSE(move.IsMoving);
  EXPECT_FALSE(move.IsSetOrderPosition);
  EXPECT_EQ(move.MoveState, MoveState::None);

  // Followed Right, now reads Left: stops; reads TopLeft: goes on.
  const EntityHandle back = Walker(10, 10, CentreOf(10, 30));
  FlowFieldPathFinderComp& finder = world.Of<FlowFieldPathFinderComp>(back);
  world.Of<MoveComp>(back).CurMoveDir = Vector2Int::Right;
  finder.Fields.VectorMove[At(10, 10)] = Vector2Int::TopLeft;
  Move(back);
  EXPECT_TRUE(world.Of<MoveComp>(back).IsMoving);
  // Set again because the Move above replaced it with TopLeft. Left is the exact opposite of
  // Right, while TopLeft also has a sideways part and so does not count as turning back.
  world.Of<MoveComp>(back).CurMoveDir = Vector2Int::Right;
  finder.Fields.VectorMove[At(10, 10)] = Vector2Int::Left;
  Move(back);
  EXPECT_FALSE(world.Of<MoveComp>(back).IsMoving);
}

TEST_F(SteeringTest, MoverWithNoWayOutStopsInsteadOfRisingForEver) {
  const EntityHandle e = Walker(10, 10, CentreOf(10, 30));
  // A zero step outside the target cell makes the direction lookup return Up. Followed as it is,
  // that would lift the mover off the ground, so MoveAgent has to end the movement.
  world.Of<FlowFieldPathFinderComp>(e).Fields.VectorMove[At(10, 10)] = Vector2Int::Zero;
  world.Of<PhysicsBody3D>(e).Velocity = FixedVector3::FromInt(0, 0, 1);
  Move(e);
  EXPECT_FALSE(world.Of<MoveComp>(e).IsMoving);
  EXPECT_EQ(world.Of<PhysicsBody3D>(e).Velocity.Y, Fixed::Zero());
  // The forward speed of 1 is braked, not carried on.
  EXPECT_LT(world.Of<PhysicsBody3D>(e).Velocity.Z, Fixed::One());
}

TEST_F(SteeringTest, DegenerateSpeedsAndRadiiGiveNoMotionAndNoFault) {
  // Slowed to a standstill while chasing, with a zero separation radius.
  const EntityHandle e = Walker(10, 10, CentreOf(10, 30));
  // The mate is one column ahead and moving, and e is made a chaser below, so separation between
  // team mates applies to this pair.
  const EntityHandle mate = Walker(10, 11, CentreOf(10, 30));
  world.Of<MoveComp>(e).MaxSpeed = Fixed::Zero();
  world.Of<MoveComp>(e).MoveState = MoveState::MoveToAttackEnemy;
  world.Of<FlowFieldSteeringComp>(e).SeparationRadius = Fixed::Zero();
  world.Of<PhysicsCollider3D>(e).Shape = Shape3D::Sphere(Fixed::Zero());
  world.Of<PhysicsBody3D>(mate).Velocity = FixedVector3::FromInt(0, 0, 1);
  const FixedQuaternion facing = world.Of<Transform3D>(e).Rotation;
  // A full tick, unlike Move, schedules a real neighbour query in place of the -1 from Walker, so
  // the zero radius is used on an actual neighbour.
  world.Tick();
  const FixedVector3 v = world.Of<PhysicsBody3D>(e).Velocity;
  EXPECT_EQ(v, FixedVector3::Zero());
  // A zero velocity has no direction to turn to, so the rotation must stay exactly as it was.
  EXPECT_EQ(world.Of<Transform3D>(e).Rotation, facing);
}

TEST_F(SteeringTest, VerticalVelocityLeavesTheFacingAlone) {
  const EntityHandle e = Walker(10, 10, CentreOf(10, 30));
  // A chaser whose blended velocity would only rise: its wish is along the field, but
  // steering with no force leaves only the body's own vertical speed.
  world.Of<FlowFieldSteeringComp>(e).MaxForce = Fixed::Zero();
  world.Of<MoveComp>(e).MoveState = MoveState::MoveToAttackEnemy;
  world.Of<PhysicsBody3D>(e).Velocity = FixedVector3::FromInt(0, 2, 0);
  world.Of<Transform3D>(e).Position.Y = Fixed::Parse("0.5");
  // Copied before the call, as the transform itself is what MoveAgent may turn.
  const FixedQuaternion facing = world.Of<Transform3D>(e).Rotation;
  Move(e);
  EXPECT_EQ(world.Of<PhysicsBody3D>(e).Velocity.X, Fixed::Zero());
  EXPECT_EQ(world.Of<PhysicsBody3D>(e).Velocity.Z, Fixed::Zero());
  // With X and Z both zero there is no heading on the ground, however large the vertical speed is.
  EXPECT_EQ(world.Of<Transform3D>(e).Rotation, facing);
}

}  // namespace
}  // namespace Sim
