/*
 * Places movers by hand, runs full ticks and reads back the velocity, drag and movement state that
 * the steering pass left on them. Walking movers get an order and a finished search before the
 * first tick, while standing ones get neither, so a test can choose which way through the pass a
 * mover takes. Directions are picked so that a push and a walk can be told apart by the sign or
 * exact size of a velocity component.
 */
#include <gtest/gtest.h>

#include "tests/simulation/flowfield/FlowWorld.h"

namespace Sim::FlowTest {
namespace {

// Walking towards the far right of the grid, its search already run.
EntityHandle Walking(FlowWorld& world, FixedVector3 at, MoveState state) {
  const EntityHandle e = world.AddMover(at);
  // The target keeps the mover's own x, so on even ground the walk is straight along +z and any x
  // velocity comes from something else.
  world.SendTo(e, Ground(at.X, Fixed::FromInt(45)));
  FlowFieldsHelper::RunQueuedSearches(world.F());
  // Written last, so that it replaces the state left by the order.
  world.Of<MoveComp>(e).MoveState = state;
  return e;
}

class SteeringSystemTest : public ::testing::Test {
 protected:
  EntityHandle Standing(FixedVector3 at, Fixed mass = Fixed::One()) {
    return world.AddMover(at, Fixed::FromInt(4), mass);
  }
  EntityHandle Walking(FixedVector3 at, MoveState state) { return FlowTest::Walking(world, at, state); }
  FixedVector3 VelocityOf(EntityHandle e) { return world.Of<PhysicsBody3D>(e).Velocity; }

  FlowWorld world{5};
};

TEST_F(SteeringSystemTest, StandingMoversArePushedApartByNeighboursAtLeastAsHeavy) {
  // 0.75 apart: each reaches into the other's radius (weight 0.5).
  const EntityHandle a = Standing(Ground(Fixed::Zero(), Fixed::Zero()));
  const EntityHandle b = Standing(Ground(Fixed::Zero(), Fixed::Parse("0.75")));
  world.Tick();
  // The push has the full length MAX_FORCE although the weight is only 0.5, and it points away
  // from the neighbour: a is at the lower z, so it goes to -z.
  EXPECT_EQ(VelocityOf(a), (FixedVector3{Fixed::Zero(), Fixed::Zero(), -Constant::MAX_FORCE}));
  EXPECT_EQ(VelocityOf(b), (FixedVector3{Fixed::Zero(), Fixed::Zero(), Constant::MAX_FORCE}));
  EXPECT_EQ(world.Of<PhysicsBody3D>(a).Drag, Fixed::Parse("0.5"));

  // A lighter neighbour never pushes; the heavier one still pushes it.
  const EntityHandle heavy = Standing(Ground(10, 10), Fixed::FromInt(2));
  // This pair stands about 14 units from a and b, so the two pairs do not disturb each other.
  const EntityHandle light = Standing(Ground(Fixed::FromInt(10), Fixed::Parse("10.75")), Fixed::One());
  world.Tick();
  EXPECT_EQ(VelocityOf(heavy), FixedVector3::Zero());
  EXPECT_GT(VelocityOf(light).Z, Fixed::Zero());
}

TEST_F(SteeringSystemTest, AttackingMoverStopsAndIsPushedAsAStandingOne) {
  const EntityHandle a = Walking(Ground(0, 0), MoveState::MoveToAttackEnemy);
  world.Of<AttackComp>(a).attack.IsAttacking = true;
  // b stands behind a, so the push goes to +z, the way a was walking. That the velocity is exactly
  // MAX_FORCE shows that no walking speed is mixed in.
  const EntityHandle b = Standing(Ground(Fixed::Zero(), Fixed::Parse("-0.75")));
  world.Tick();
  EXPECT_FALSE(world.Of<MoveComp>(a).IsMoving);
  EXPECT_EQ(world.Of<PhysicsBody3D>(a).Drag, Fixed::Parse("0.5"));
  EXPECT_EQ(VelocityOf(a), (FixedVector3{Fixed::Zero(), Fixed::Zero(), Constant::MAX_FORCE}));
  EXPECT_EQ(VelocityOf(b).Y, Fixed::Zero());
}

// One pairing of a mover's state with its neighbour's team. Deflected tells whether the mover
// should drift to -x, away from the mate at +x.
struct BlendCase {
  const char* Name;
  MoveState State;
  TeamID NeighbourTeam;
  bool Deflected;
};

TEST(SteeringBlend, OnlyChasersAreSeparatedFromMovingTeamMates) {
  const BlendCase cases[] = {
      {"chaser, team mate", MoveState::MoveToAttackEnemy, TeamID::ALLY, true},
      {"chaser, other team", MoveState::MoveToAttackEnemy, TeamID::ENEMY, false},
      {"to its formation", MoveState::MoveToFormationPos, TeamID::ALLY, false},
  };
  for (const BlendCase& c : cases) {
    FlowWorld world{5};
    // The mate walks beside the mover, 1.5 to its +x side (separation weight 0.5).
    const EntityHandle mover = Walking(world, Ground(Fixed::Zero(), Fixed::Zero()), c.State);
    const EntityHandle mate = Walking(world, Ground(Fixed::Parse("1.5"), Fixed::Zero()), MoveState::MoveToFormationPos);
    // Only the team changes here, not the collider layer, so the team alone separates the first
    // case from the second.
    world.Of<HealthComp>(mate).TeamID = c.NeighbourTeam;
    world.Tick();
    const FixedVector3 velocity = world.Of<PhysicsBody3D>(mover).Velocity;
    EXPECT_EQ(velocity.X < Fixed::Zero(), c.Deflected) << c.Name;
    // Separation bends the walk but must not stop or reverse it.
    EXPECT_GT(velocity.Z, Fixed::Zero()) << c.Name;
  }
}

TEST_F(SteeringSystemTest, FallingMoverDiesAndTheRestWaitATick) {
  const EntityHandle first = Walking(Ground(0, 0), MoveState::None);
  world.Of<Transform3D>(first).Position.Y = Fixed::Parse("-0.4");
  // Created after the falling mover so that the pass reaches it second. Its velocity then stays
  // exactly as set below, because the pass ends at the death.
  const EntityHandle later = Walking(Ground(10, 0), MoveState::None);
  world.Of<PhysicsBody3D>(later).Velocity = FixedVector3::FromInt(0, 0, 1);
  world.Tick();
  ASSERT_EQ(world.Deaths->Deaths.size(), 1u);
  EXPECT_EQ(world.Deaths->Deaths[0], first);
  EXPECT_EQ(VelocityOf(later), FixedVector3::FromInt(0, 0, 1));
}

TEST_F(SteeringSystemTest, LostChaseHeadsBackAfterHalfASecond) {
  const EntityHandle e = Walking(Ground(0, -40), MoveState::MoveToAttackEnemy);
  MoveComp& move = world.Of<MoveComp>(e);
  const FixedVector3 flag = move.MovePosition;
  int ticks = 0;
  // No enemy exists, so the chase is lost from the start. Thirty ticks take 30 * 1092 = 32760 off
  // the 32768 raw steps of half a second, and the 8 left over need one more tick. The cap of 100
  // keeps a failure from looping for ever.
  while (move.MoveState == MoveState::MoveToAttackEnemy && ticks < 100) {
    world.Tick();
    ++ticks;
  }
  // 0.5 s at raw 1092 per tick runs out on the 31st tick.
  EXPECT_EQ(ticks, 31);
  EXPECT_EQ(move.MoveState, MoveState::MoveToFormationPos);
  // Giving up only stops the mover and leaves an order pending; the following tick searches the
  // path and sets it moving again.
  EXPECT_FALSE(move.IsMoving);
  EXPECT_TRUE(move.IsOdered);
  EXPECT_EQ(move.MovePosition, flag);
  world.Tick();
  EXPECT_TRUE(move.IsMoving);

  // A standing mover without a state never asks for a path by itself.
  const EntityHandle idle = Standing(Ground(20, 20));
  // Sixty ticks are about a second, twice the time after which a lost chase turns back.
  world.Tick(60);
  EXPECT_FALSE(world.Of<MoveComp>(idle).IsOdered);
  EXPECT_EQ(FlowFieldsHelper::PendingSearches(world.F()), 0);
}

TEST_F(SteeringSystemTest, EveryMoverLeavesThePassOnTheGround) {
  const EntityHandle a = Walking(Ground(0, 0), MoveState::MoveToAttackEnemy);
  const EntityHandle b = Standing(Ground(Fixed::Zero(), Fixed::Parse("0.75")));
  // One mover walks and rises, the other stands and sinks, so both kinds of mover and both signs
  // of Y are covered.
  world.Of<PhysicsBody3D>(a).Velocity = FixedVector3::FromInt(0, 3, 1);
  world.Of<PhysicsBody3D>(b).Velocity = FixedVector3::FromInt(0, -2, 0);
  world.Tick();
  EXPECT_EQ(VelocityOf(a).Y, Fixed::Zero());
  EXPECT_EQ(VelocityOf(b).Y, Fixed::Zero());
}

}  // namespace
}  // namespace Sim::FlowTest
