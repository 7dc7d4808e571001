/*
 * Checks PointsAlongZ against a plain scan of the same points, which serves as the reference
 * answer. A table of hand-placed cases covers the edges of the radius and of the z range, and a
 * pseudo-random crowd covers ordinary use. Both tests require agreement with
 * FixedVector3::WithinDistance, not answers written out by hand.
 */
#include "battle_bot/PointsAlongZ.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace Players {
namespace {

using Sim::Fixed;
using Sim::FixedVector3;

bool AnyWithinAll(const std::vector<FixedVector3>& points, const FixedVector3& centre, Fixed radius) {
  return std::any_of(points.begin(), points.end(),
                     [&](const FixedVector3& p) { return FixedVector3::WithinDistance(centre, p, radius); });
}

// Takes raw fixed-point values, so a case can sit one smallest step from a boundary.
FixedVector3 At(int64_t x, int64_t y, int64_t z) { return {Fixed::FromRaw(x), Fixed::FromRaw(y), Fixed::FromRaw(z)}; }

constexpr int64_t Unit = Fixed::One().Raw;

struct Case {
  const char* What;
  std::vector<FixedVector3> Points;
  FixedVector3 Centre;
  int Radius;
};

TEST(PointsAlongZTest, AnswersAsTestingEveryPoint) {
  // Off the origin, with a negative x, so that mixed-up axes or signs show. With radius 5 the z
  // range runs from -2 to 8.
  const FixedVector3 centre = At(-7 * Unit, 0, 3 * Unit);
  const std::vector<Case> cases{
      {"no points", {}, centre, 5},
      {"the centre itself, radius 0", {centre}, centre, 0},
      {"just at the radius along z", {At(-7 * Unit, 0, 8 * Unit)}, centre, 5},
      {"a raw step past it along z", {At(-7 * Unit, 0, 8 * Unit + 1)}, centre, 5},
      {"just at the radius behind", {At(-7 * Unit, 0, -2 * Unit)}, centre, 5},
      {"a raw step past it behind", {At(-7 * Unit, 0, -2 * Unit - 1)}, centre, 5},
      {"on the slab's edges", {At(-7 * Unit, 0, 9 * Unit), At(-7 * Unit, 0, -3 * Unit)}, centre, 5},
      {"beside it along x only", {At(-2 * Unit, 0, 3 * Unit), At(-2 * Unit + 1, 0, 3 * Unit)}, centre, 5},
      {"level in z, far up", {At(-7 * Unit, 6 * Unit, 3 * Unit)}, centre, 5},
      {"diagonal, just inside", {At(-7 * Unit + 4 * Unit, 0, 3 * Unit + 3 * Unit)}, centre, 5},
      {"diagonal, just outside", {At(-7 * Unit + 4 * Unit, 0, 3 * Unit + 3 * Unit + 1)}, centre, 5},
      {"near in z, far in x, and then near",
       {At(40 * Unit, 0, 3 * Unit), At(40 * Unit, 0, 4 * Unit), At(-6 * Unit, 0, 5 * Unit)},
       centre,
       5},
      {"all in the slab, none within",
       {At(0, 0, 2 * Unit), At(0, 0, 3 * Unit), At(-15 * Unit, 0, 4 * Unit)},
       centre,
       5},
  };
  // One object serves all the cases, so Assign must drop earlier points. A point left from "just
  // at the radius" would make the next case wrongly true.
  PointsAlongZ along;
  for (const Case& c : cases) {
    along.Assign(c.Points);
    EXPECT_EQ(along.AnyWithin(c.Centre, Fixed::FromInt(c.Radius)),
              AnyWithinAll(c.Points, c.Centre, Fixed::FromInt(c.Radius)))
        << c.What;
  }
}

TEST(PointsAlongZTest, ACrowdAnswersAsTestingEveryPoint) {
  // The fixed seed repeats the same crowd on each run of a build, so a failure can be reproduced.
  std::mt19937 random(11);
  // Gives raw values from -20 units up to, but not including, 20.
  const auto coordinate = [&] { return static_cast<int64_t>(random() % (40 * Unit)) - 20 * Unit; };
  std::vector<FixedVector3> crowd;
  for (int i = 0; i < 60; ++i) crowd.push_back(At(coordinate(), 0, coordinate()));
  PointsAlongZ along;
  along.Assign(crowd);
  int near = 0;
  for (int i = 0; i < 400; ++i) {
    const FixedVector3 centre = At(coordinate(), 0, coordinate());
    for (int radius : {1, 5, 12}) {
      const bool expected = AnyWithinAll(crowd, centre, Fixed::FromInt(radius));
      ASSERT_EQ(along.AnyWithin(centre, Fixed::FromInt(radius)), expected) << i << " radius " << radius;
      near += expected;
    }
  }
  // Guards the test itself: if no query had a point in range, an index that answered false every
  // time would pass.
  EXPECT_GT(near, 0);
}

}  // namespace
}  // namespace Players
