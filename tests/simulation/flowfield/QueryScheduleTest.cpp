/*
 * Runs whole ticks of a FlowWorld and checks what they leave behind. One test reads the query
 * handles that a tick stored in the steering and attack components and looks up their physics
 * hits; the other plays one scenario twice and compares the frame checksums. Components have to be
 * set up before Tick, because the handles read afterwards are the ones that tick wrote.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/simulation/flowfield/FlowWorld.h"

namespace Sim::FlowTest {
namespace {

bool Hits(Frame& f, int32_t query, EntityHandle e) {
  const auto hits = f.Physics().GetQueryHits(query);
  return std::any_of(hits.begin(), hits.end(), [&](const Hit3D& hit) { return hit.Entity == e; });
}

TEST(QuerySchedule, MoversGetNeighbourQueriesAndAttackersTargetQueries) {
  FlowWorld world;
  const EntityHandle mover = world.AddMover(Ground(0, 0));
  AttackComp& attack = world.Of<AttackComp>(mover);
  attack.Layer = Constant::LayerEnemy;
  attack.attack.DetectedRange = Fixed::FromInt(6);
  const EntityHandle mate = world.AddMover(Ground(3, 0));
  const EntityHandle enemy = world.AddMover(Ground(0, 5));
  // At 5 units the enemy is inside the detected range of 6 but beyond the neighbour distance of 4.
  world.Of<PhysicsCollider3D>(enemy).Layer = Constant::ColliderLayerEnemy;
  // A steering component without a collider: no neighbour query, its handle stays.
  const EntityHandle ghost = world.AddMover(Ground(1, 1));
  world.F().Remove<PhysicsCollider3D>(ghost);
  world.Of<FlowFieldSteeringComp>(ghost).QueryIndex = 77;

  world.Tick();
  Frame& f = world.F();
  const int32_t neighbours = world.Of<FlowFieldSteeringComp>(mover).QueryIndex;
  const int32_t targets = world.Of<AttackComp>(mover).attack.QueryIndex;
  EXPECT_NE(neighbours, targets);
  EXPECT_TRUE(Hits(f, neighbours, mover));
  EXPECT_TRUE(Hits(f, neighbours, mate));
  EXPECT_FALSE(Hits(f, neighbours, enemy));  // troops only, within 4
  EXPECT_TRUE(Hits(f, targets, enemy));
  // The mate is 3 away, well inside the range of 6, so it is its layer that keeps it out.
  EXPECT_FALSE(Hits(f, targets, mate));
  EXPECT_EQ(world.Of<FlowFieldSteeringComp>(ghost).QueryIndex, 77);
}

// The same orders on the same map give the same frames, bit for bit.
TEST(QuerySchedule, MovementIsDeterministic) {
  const auto run = [] {
    FlowWorld world(1);
    world.AddBuilding(Ground(0, 0), FixedVector3::FromInt(10, 1, 1));
    for (int i = 0; i < 12; ++i) {
      // Starts run from x = -16 to x = 17, and i % 3 gives each of three targets four movers.
      const EntityHandle e = world.AddMover(Ground(-16 + 3 * i, -30));
      world.SendTo(e, Ground(i % 3, 30));
    }
    world.Tick(300);
    return world.F().CalculateChecksum();
  };
  EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace Sim::FlowTest
