/*
 * Tests the physics queries of a frame and the step that moves its bodies. Immediate queries such
 * as OverlapSphere answer at the call, while AddOverlapSphere returns a handle whose hits are read
 * after PhysicsSystem3D has run. Several tests take the immediate answer as the reference and
 * demand the same from scheduled queries, partial reads and Touches. Handles are tied to the frame
 * number, which the tests set by hand. The last tests cover raycasts and the movement of bodies
 * under velocity, force and drag.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/platform/sim/TestComponents.h"

namespace Sim {
namespace {

using Testing::MakeContext;

// Colliders carry a layer number, while queries take a mask with one bit per layer: layer 10 is
// matched by 1 << 10 = 1024. Passing a layer number as a mask would select other layers.
constexpr int32_t Ally = 10, Enemy = 11;
constexpr int32_t AllyMask = 1 << Ally, EnemyMask = 1 << Enemy;

constexpr Fixed F(int64_t v) { return Fixed::FromInt(v); }

// Wraps one frame with room for 256 entities. Entities get indices 0, 1, 2 and so on in the order
// of creation, and the expected index lists in the tests depend on that order.
struct World {
  Frame f{MakeContext(256)};

  // Places a sphere at height 0. With `body` false the entity gets a collider alone, which queries
  // count as static.
  EntityHandle Sphere(int x, int z, Fixed radius, int32_t layer, bool body = true) {
    EntityHandle e = f.Create();
    f.Add(e, Transform3D::At(FixedVector3::FromInt(x, 0, z)));
    f.Add(e, PhysicsCollider3D::Create(Shape3D::Sphere(radius), layer));
    if (body) f.Add(e, PhysicsBody3D::Create(F(1)));
    return e;
  }
};

// Keeps the order of the hits, so comparing the result also checks how they are sorted.
std::vector<uint32_t> Indices(std::span<const Hit3D> hits) {
  std::vector<uint32_t> out;
  for (const Hit3D& h : hits) out.push_back(h.Entity.Index);
  return out;
}

TEST(Physics, OverlapHitsComeByDistanceThenEntityIndexWithTheirPenetration) {
  World w;
  w.Sphere(3, 0, F(1), Ally);   // 0: distance 3
  w.Sphere(0, 1, F(1), Ally);   // 1: distance 1
  w.Sphere(-3, 0, F(1), Ally);  // 2: distance 3, after 0
  w.Sphere(9, 9, F(1), Ally);   // 3: out of reach
  w.Sphere(1, 0, F(1), Enemy);  // 4: other layer
  // A sphere is hit when its distance is at most the two radii together, here 4 + 1 = 5. Entity 3
  // is about 12.7 away. Entities 0 and 2 tie at distance 3, and the lower index comes first.
  auto hits = w.f.Physics().OverlapSphere(FixedVector3::Zero(), F(4), AllyMask);
  EXPECT_EQ(Indices(hits), (std::vector<uint32_t>{1, 0, 2}));
  EXPECT_EQ(hits[0].Penetration, F(4));  // 4 + 1 - 1
  EXPECT_EQ(hits[1].Penetration, F(2));  // 4 + 1 - 3
  EXPECT_EQ(hits[1].Distance, F(3));
  // Entity 4 ties with entity 1 at distance 1 and follows it by index.
  EXPECT_EQ(Indices(w.f.Physics().OverlapSphere(FixedVector3::Zero(), F(4), AllyMask | EnemyMask)),
            (std::vector<uint32_t>{1, 4, 0, 2}));
}

TEST(Physics, QueryOptionsSelectBodyKindsAndTriggers) {
  World w;
  w.Sphere(1, 0, F(1), Ally, false);  // 0: static
  EntityHandle kinematic = w.Sphere(2, 0, F(1), Ally);
  w.f.Get<PhysicsBody3D>(kinematic)->IsKinematic = true;  // 1
  w.Sphere(3, 0, F(1), Ally);                             // 2: dynamic
  EntityHandle trigger = w.Sphere(0, 3, F(1), Ally);
  w.f.Get<PhysicsCollider3D>(trigger)->IsTrigger = true;  // 3: dynamic trigger
  auto query = [&](int32_t options) {
    return Indices(w.f.Physics().OverlapSphere(FixedVector3::Zero(), F(5), AllyMask, options));
  };
  // HitAll includes triggers. The narrower options leave them out unless HitTriggers is added,
  // which is why HitDynamic alone finds 2 but not the dynamic trigger 3.
  EXPECT_EQ(query(QueryOptions::HitAll), (std::vector<uint32_t>{0, 1, 2, 3}));
  EXPECT_EQ(query(QueryOptions::HitDynamic | QueryOptions::ComputeDetailedInfo), (std::vector<uint32_t>{2}));
  EXPECT_EQ(query(QueryOptions::HitStatic | QueryOptions::HitKinematic), (std::vector<uint32_t>{0, 1}));
  EXPECT_EQ(query(QueryOptions::HitDynamic | QueryOptions::HitTriggers), (std::vector<uint32_t>{2, 3}));
}

TEST(Physics, BoxesAreFoundByTheirClosestPoint) {
  World w;
  EntityHandle box = w.f.Create();
  w.f.Add(box, Transform3D::At(FixedVector3::FromInt(5, 0, 0)));
  // Box takes half extents: centred at x = 5 with half width 2, it spans 3 to 7. A search radius
  // of 4 therefore reaches 1 into it, and a radius of 2 misses it.
  w.f.Add(box, PhysicsCollider3D::Create(Shape3D::Box(FixedVector3::FromInt(2, 1, 2)), Ally));
  auto hits = w.f.Physics().OverlapSphere(FixedVector3::Zero(), F(4), AllyMask);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].Penetration, F(1));  // the box's face is 3 away
  EXPECT_TRUE(w.f.Physics().OverlapSphere(FixedVector3::Zero(), F(2), AllyMask).empty());
}

TEST(Physics, TurnedBoxOverlapsFindSpheresAndBoxesInside) {
  World w;
  w.Sphere(0, 5, F(1), Ally);        // 0: inside the lance ahead
  w.Sphere(0, 12, F(1), Ally);       // 1: beyond its length
  w.Sphere(3, 0, F(1), Ally);        // 2: beside it
  w.Sphere(5, 0, F(1), Ally);        // 3: ahead once the box turns to +x
  EntityHandle wall = w.f.Create();  // 4: a box touching the end of the lance
  w.f.Add(wall, Transform3D::At(FixedVector3::FromInt(0, 0, -8)));
  w.f.Add(wall, PhysicsCollider3D::Create(Shape3D::Box(FixedVector3::FromInt(2, 1, 1)), Ally));
  // Half extents again, so the lance spans -1 to 1 across and -8 to 8 along its length. The wall
  // spans z from -9 to -7 and overlaps its far end by 1.
  const FixedVector3 lance{Fixed::One(), Fixed::One(), F(8)};  // 2 wide, 16 long
  auto along = [&](int degrees) {
    return Indices(
        w.f.Physics().OverlapBox(FixedVector3::Zero(), lance, FixedQuaternion::Euler({{}, F(degrees), {}}), AllyMask));
  };
  EXPECT_EQ(along(0), (std::vector<uint32_t>{0, 4}));
  EXPECT_EQ(along(90), (std::vector<uint32_t>{2, 3}));
  // The nearest miss is entity 2: its centre lies 3 * 0.707 = 2.12 from the turned axis, just
  // beyond the half width plus its radius, 1 + 1 = 2.
  EXPECT_EQ(along(45), (std::vector<uint32_t>{}));
  auto hits = w.f.Physics().OverlapBox(FixedVector3::Zero(), lance, FixedQuaternion::Identity(), AllyMask);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].Penetration, F(1));  // the sphere lies wholly inside: its radius
  EXPECT_EQ(hits[1].Penetration, F(1));  // the wall reaches 1 into the lance's end
}

TEST(Physics, ScheduledQueriesAreAnsweredByTheStepLikeImmediateOnes) {
  World w;
  // The steps of 7 and 13 with their remainders scatter the spheres over x from -40 to 39 and z
  // from -48 to 47.
  for (int i = 0; i < 40; ++i)
    w.Sphere((i * 7) % 80 - 40, (i * 13) % 96 - 48, Fixed::Parse("0.5"), i % 2 ? Ally : Enemy);
  for (int i = 0; i < 60; ++i)  // a crowd, some across several cells
    w.Sphere(i % 10 - 5, i / 10 - 3, Fixed::Parse(i % 7 ? "0.4" : "5"), i % 2 ? Ally : Enemy);
  w.Sphere(100, 100, F(1), Ally);  // outside the battlefield grid
  w.f.Number = 5;
  std::vector<int32_t> handles;
  std::vector<std::vector<Hit3D>> expected;
  // The centres run diagonally from (-50, 40) to (49, -48) while the radius grows from 6 to 17, so
  // the queries cover both the edges and the crowded middle.
  for (int i = 0; i < 12; ++i) {
    FixedVector3 centre = FixedVector3::FromInt(i * 9 - 50, 0, 40 - i * 8);
    Fixed radius = F(6 + i);
    handles.push_back(w.f.Physics().AddOverlapSphere(centre, radius, AllyMask | EnemyMask));
    // Taken before the step. No velocity or force is set in this test, so the step finds the
    // colliders where this query did.
    expected.push_back(w.f.Physics().OverlapSphere(centre, radius, AllyMask | EnemyMask));
  }
  // Reaches the sphere outside the grid: its centre is about 1.41 away, well within 3 + 1.
  handles.push_back(w.f.Physics().AddOverlapSphere(FixedVector3::FromInt(99, 0, 99), F(3), AllyMask));
  expected.push_back(w.f.Physics().OverlapSphere(FixedVector3::FromInt(99, 0, 99), F(3), AllyMask));
  EXPECT_TRUE(w.f.Physics().GetQueryHits(handles[0]).empty());  // not answered before the step
  PhysicsSystem3D().Update(w.f);
  size_t nonEmpty = 0;
  for (size_t i = 0; i < handles.size(); ++i) {
    EXPECT_GT(handles[i], 0);
    EXPECT_EQ(Indices(w.f.Physics().GetQueryHits(handles[i])), Indices(expected[i])) << "query " << i;
    nonEmpty += expected[i].empty() ? 0 : 1;
  }
  // Guards the comparison above, which would also pass if the queries found nothing.
  EXPECT_GT(nonEmpty, 3u);
  // Scheduled after the step: answered at once.
  std::span<const Hit3D> earlier = w.f.Physics().GetQueryHits(handles.back());
  int32_t late = w.f.Physics().AddOverlapSphere(FixedVector3::FromInt(100, 0, 100), F(2), AllyMask);
  // Adds many more answers after `earlier` and `late` were taken, so storing them must neither
  // disturb the span already handed out nor mix up the handles.
  for (int i = 0; i < 50; ++i) w.f.Physics().AddOverlapSphere(FixedVector3::FromInt(100, 0, 100), F(2), AllyMask);
  EXPECT_EQ(w.f.Physics().GetQueryHits(late).size(), 1u);
  EXPECT_EQ(Indices(earlier), Indices(expected.back()));  // earlier answers stay readable
}

// However a scheduled query is read (all hits, the near ones, a count, the touches), the
// answer is cut from the hits the step would have given, even after the colliders moved,
// went or came.
TEST(Physics, ScheduledQueriesReadInPartsAgreeWithTheirWholeAnswer) {
  World w;
  for (int i = 0; i < 80; ++i)  // a crowd, a few larger ones among them
    w.Sphere(i % 9 - 4, i / 9 - 4, Fixed::Parse(i % 11 ? "0.45" : "2.5"), i % 3 ? Ally : Enemy);
  const EntityHandle wall = w.f.Create();
  w.f.Add(wall, Transform3D::At(FixedVector3::FromInt(1, 0, 6)));
  w.f.Add(wall, PhysicsCollider3D::Create(Shape3D::Box(FixedVector3::FromInt(4, 1, 1)), Ally));
  w.f.Number = 3;
  const FixedVector3 centres[] = {FixedVector3::Zero(),
                                  {Fixed::Parse("0.3"), F(0), Fixed::Parse("-1.7")},
                                  FixedVector3::FromInt(2, 0, 4),
                                  FixedVector3::FromInt(-39, 0, 47)};
  std::vector<int32_t> handles;
  std::vector<std::vector<Hit3D>> expected;
  for (const FixedVector3& centre : centres) {
    // Each centre adds two queries, so centre c owns positions 2c (both layers) and 2c + 1
    // (enemies only). The checks at the end of the test rely on this order.
    for (int32_t mask : {AllyMask | EnemyMask, EnemyMask}) {  // both layers, and one of the two
      handles.push_back(w.f.Physics().AddOverlapSphere(centre, F(4), mask));
      expected.push_back(w.f.Physics().OverlapSphere(centre, F(4), mask));
    }
  }
  PhysicsSystem3D().Update(w.f);
  // Moves every collider after the step, removes the wall and adds a sphere. An answer worked out
  // again from the present colliders would differ from `expected`, which was taken before.
  for (auto [e, transform] : w.f.Filter<Transform3D>()) transform->Position += FixedVector3::FromInt(3, 0, 1);
  w.f.Destroy(wall);
  w.Sphere(0, 0, F(1), Ally);
  const Physics3D physics = w.f.Physics();
  for (size_t q = 0; q < handles.size(); ++q) {
    const std::vector<Hit3D>& all = expected[q];
    for (const char* gap : {"-0.5", "0", "0.55", "1.5", "3", "9"}) {
      std::vector<uint32_t> near;
      // Search radius minus penetration is the gap between the centre and the collider's surface.
      // A sphere of radius 0.45 at distance 1 has penetration 4 + 0.45 - 1 = 3.45 and gap 0.55,
      // exactly one of the limits tried, and it must count. A negative gap means the centre lies
      // inside the collider.
      for (const Hit3D& hit : all)
        if (F(4) - hit.Penetration <= Fixed::Parse(gap)) near.push_back(hit.Entity.Index);
      EXPECT_EQ(Indices(physics.GetQueryHitsWithin(handles[q], Fixed::Parse(gap))), near)
          << "query " << q << ", gap " << gap;
    }
    // The count stops at `atMost`, so a caller can ask for "at least two" without needing the
    // total. The last limit lies above the number of hits and must give that number.
    for (size_t atMost : {size_t{0}, size_t{1}, size_t{2}, all.size() + 1})
      EXPECT_EQ(physics.CountQueryHits(handles[q], atMost), std::min(atMost, all.size())) << "query " << q;
    std::vector<QueryTouch> touches(physics.GetQueryTouches(handles[q]).begin(),
                                    physics.GetQueryTouches(handles[q]).end());
    // Touches are compared only after sorting, so their own order is not relied on; Before must
    // give the same order as the hits.
    std::sort(touches.begin(), touches.end(), QueryTouch::Before);
    std::vector<uint32_t> touched;
    for (const QueryTouch& touch : touches) touched.push_back(touch.Entity.Index);
    EXPECT_EQ(touched, Indices(all)) << "query " << q;
    const std::span<const Hit3D> hits = physics.GetQueryHits(handles[q]);
    ASSERT_EQ(hits.size(), all.size());
    for (size_t i = 0; i < hits.size(); ++i) {
      EXPECT_EQ(hits[i].Distance, all[i].Distance);
      EXPECT_EQ(hits[i].Penetration, all[i].Penetration);
    }
  }
  EXPECT_GT(expected[0].size(), 20u);
  // The mask has to make a difference: position 1 asks for enemies only, from the same centre as
  // position 0.
  EXPECT_LT(expected[1].size(), expected[0].size());
  // Position 4 is the both-layers query around (2, 0, 4), near the wall.
  EXPECT_FALSE(expected[4].empty());
}

// Immediate queries keep the colliders they gathered until someone gains or loses a collider
// part; moves are read at each query, and a frame copy gathers its own.
TEST(Physics, ImmediateQueriesSeeMovesNewAndGoneCollidersAndCopies) {
  World w;
  const EntityHandle near = w.Sphere(1, 0, F(1), Ally);
  const EntityHandle far = w.Sphere(20, 0, F(1), Ally);
  auto around = [](Frame& f) { return Indices(f.Physics().OverlapSphere(FixedVector3::Zero(), F(3), AllyMask)); };
  EXPECT_EQ(around(w.f), std::vector<uint32_t>{near.Index});
  // A move alone, with no collider added or removed. Entity `far` is now 2 away and must show up
  // in the next query.
  w.f.Get<Transform3D>(far)->Position = FixedVector3::FromInt(0, 0, 2);
  EXPECT_EQ(around(w.f), (std::vector<uint32_t>{near.Index, far.Index}));
  // The entity itself stays alive and loses only its collider, which is enough to drop it from the
  // hits.
  w.f.Remove<PhysicsCollider3D>(near);
  EXPECT_EQ(around(w.f), std::vector<uint32_t>{far.Index});
  const EntityHandle late = w.Sphere(0, 0, F(1), Ally);
  EXPECT_EQ(around(w.f), (std::vector<uint32_t>{late.Index, far.Index}));
  // From here the two frames go separate ways: the original loses `late`, and the copy moves `far`
  // out of reach. Colliders gathered by one must not show in the other.
  Frame copy = w.f;
  w.f.Destroy(late);
  copy.Get<Transform3D>(far)->Position = FixedVector3::FromInt(30, 0, 0);
  EXPECT_EQ(around(w.f), std::vector<uint32_t>{far.Index});
  EXPECT_EQ(around(copy), std::vector<uint32_t>{late.Index});
  EXPECT_TRUE(w.f.Physics().Touches(far, FixedVector3::Zero(), F(3), AllyMask));
  EXPECT_FALSE(copy.Physics().Touches(far, FixedVector3::Zero(), F(3), AllyMask));
}

// Touches answers whether the entity is among the hits of the same sphere overlap.
TEST(Physics, TouchesAgreesWithTheOverlapHits) {
  World w;
  std::vector<EntityHandle> all;
  for (int i = 0; i < 30; ++i) all.push_back(w.Sphere(i % 6 - 3, i / 6 - 2, Fixed::Parse("0.4"), i % 3 ? Ally : Enemy));
  const EntityHandle wall = w.f.Create();
  w.f.Add(wall, Transform3D::At(FixedVector3::FromInt(2, 0, 3)));
  w.f.Add(wall, PhysicsCollider3D::Create(Shape3D::Box(FixedVector3::FromInt(2, 1, 1)), Ally));
  all.push_back(wall);
  // An entity without a collider is a valid argument to Touches and answers false.
  all.push_back(w.f.Create());  // no collider
  for (const char* radius : {"0", "0.7", "1.5", "2.95"}) {
    for (FixedVector3 centre : {FixedVector3::Zero(), FixedVector3{Fixed::Parse("1.3"), F(0), Fixed::Parse("-0.6")}}) {
      const std::vector<uint32_t> hits =
          Indices(w.f.Physics().OverlapSphere(centre, Fixed::Parse(radius), AllyMask, QueryOptions::HitAll));
      // Enemies and the bare entity are asked too, so the test catches a Touches that ignores the
      // mask as well as one that misses a hit.
      for (EntityHandle e : all) {
        const bool hit = std::find(hits.begin(), hits.end(), e.Index) != hits.end();
        EXPECT_EQ(w.f.Physics().Touches(e, centre, Fixed::Parse(radius), AllyMask), hit)
            << "entity " << e.Index << ", radius " << radius;
      }
    }
  }
}

TEST(Physics, NoQueryAndHandlesOfEarlierTicksAnswerNoHits) {
  World w;
  w.Sphere(0, 0, F(1), Ally);
  w.f.Number = 1;
  int32_t first = w.f.Physics().AddOverlapSphere(FixedVector3::Zero(), F(2), AllyMask);
  PhysicsSystem3D().Update(w.f);
  EXPECT_NE(first, NoQuery);
  // The handle works while the frame number is still the one under which it was issued.
  EXPECT_EQ(w.f.Physics().GetQueryHits(first).size(), 1u);
  EXPECT_TRUE(w.f.Physics().GetQueryHits(NoQuery).empty());
  // A negative number that no query returned is answered with an empty span, like NoQuery.
  EXPECT_TRUE(w.f.Physics().GetQueryHits(-1).empty());
  w.f.Number = 2;  // next tick: the old handle is stale even though a query has the same position in the table
  int32_t second = w.f.Physics().AddOverlapSphere(FixedVector3::FromInt(30, 0, 30), F(2), AllyMask);
  PhysicsSystem3D().Update(w.f);
  EXPECT_NE(second, first);
  EXPECT_TRUE(w.f.Physics().GetQueryHits(first).empty());
  EXPECT_TRUE(w.f.Physics().GetQueryHits(second).empty());
}

TEST(Physics, RaycastAnswersTheNearestHit) {
  World w;
  w.Sphere(0, 10, F(1), Ally);  // 0
  w.Sphere(0, 5, F(1), Ally);   // 1: nearest
  w.Sphere(0, 3, F(1), Enemy);  // 2: other layer
  EntityHandle box = w.f.Create();
  w.f.Add(box, Transform3D::At(FixedVector3::FromInt(0, 0, -6)));
  w.f.Add(box, PhysicsCollider3D::Create(Shape3D::Box(FixedVector3::FromInt(1, 1, 1)), Ally));
  // The direction has length 2, yet the distance found is 5 - 1 = 4 in world units, so directions
  // need not be normalised. The enemy sphere at z = 3 is closer but masked out.
  auto hit = w.f.Physics().Raycast(FixedVector3::Zero(), FixedVector3::FromInt(0, 0, 2), F(20), AllyMask);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->Entity.Index, 1u);
  EXPECT_EQ(hit->Distance, F(4));
  EXPECT_EQ(hit->Point, FixedVector3::FromInt(0, 0, 4));
  EXPECT_EQ(hit->Normal, FixedVector3::FromInt(0, 0, -1));
  auto back = w.f.Physics().Raycast(FixedVector3::Zero(), FixedVector3::FromInt(0, 0, -1), F(20), AllyMask);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->Entity, box);
  // The box is centred at z = -6 with half depth 1, so its near face is at -5. Its normal points
  // back at the origin of the ray.
  EXPECT_EQ(back->Distance, F(5));
  EXPECT_EQ(back->Normal, FixedVector3::FromInt(0, 0, 1));
  // The nearest ally surface is 4 away, beyond the range of 3.
  EXPECT_FALSE(w.f.Physics().Raycast(FixedVector3::Zero(), FixedVector3::FromInt(0, 0, 1), F(3), AllyMask));
  // A zero direction has no line to follow and answers no hit, whatever the range.
  EXPECT_FALSE(w.f.Physics().Raycast(FixedVector3::Zero(), FixedVector3::Zero(), F(30), AllyMask));
}

TEST(Physics, TheStepMovesBodiesByVelocityForceAndDrag) {
  World w;
  EntityHandle e = w.Sphere(0, 0, F(1), Ally);
  // Kept across the steps below, which works because pools do not move their components.
  auto* body = w.f.Get<PhysicsBody3D>(e);
  body->Velocity = FixedVector3::FromInt(60, 0, 0);
  PhysicsSystem3D().Update(w.f);
  // One step covers 60 * 1092 = 65520 raw, slightly under 1 because the delta time is rounded
  // down. The expected value therefore uses the same multiplication and not F(1).
  EXPECT_EQ(w.f.Get<Transform3D>(e)->Position.X, F(60) * w.f.DeltaTime());
  body->SetMass(F(2));
  EXPECT_EQ(body->Mass(), F(2));
  body->Velocity = FixedVector3::Zero();
  body->AddForce(FixedVector3::FromInt(0, 0, 120));
  PhysicsSystem3D().Update(w.f);
  // 120 / 2 gives an acceleration of 60, which over one step adds 65520 raw to the velocity.
  EXPECT_EQ(body->Velocity.Z, F(60) * w.f.DeltaTime());  // force / mass * dt
  // Force lasts for one step, so a steady push has to be added again every tick.
  EXPECT_TRUE(body->Force.IsZero());
  // Here drag * dt is 120 * 1092 = 131040 raw, almost 2. Without a limit the remaining share of
  // the velocity would be 1 - 2 = -1, and the body would turn round instead of stopping.
  body->Drag = F(120);  // drag * dt above 1 stops the body
  PhysicsSystem3D().Update(w.f);
  EXPECT_TRUE(body->Velocity.IsZero());
  // A body built without Create has mass 0, and reading it gives that value and no failure.
  EXPECT_EQ(PhysicsBody3D{}.Mass(), Fixed::Zero());
}

}  // namespace
}  // namespace Sim
