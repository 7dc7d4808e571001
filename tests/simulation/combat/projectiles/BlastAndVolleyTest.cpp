/*
 * Checks two small calculations by table: how hard and in which direction a blast pushes a unit,
 * and where along X the shots of a volley aim. Both work on plain values, without a frame.
 */
#include "simulation/combat/projectiles/BlastPush.h"
#include "simulation/combat/projectiles/VolleyAim.h"

#include <gtest/gtest.h>

namespace Sim {
namespace {

using namespace FixedLiterals;

// Inside the radius the force shrinks in a straight line, force * (1 - distance / radius), so 3 of
// 4 units leaves 2.5 of 10. From the edge outwards it is a flat half, which means a unit on the
// edge is pushed harder than one just inside it.
TEST(BlastPush, StrengthFallsFromTheCentreToHalfAtAndBeyondTheEdge) {
  struct Case {
    FixedVector3 taker;
    Fixed radius, expected;
  };
  const FixedVector3 blast{1_fx, 0_fx, 1_fx};
  for (const Case& c : {
           Case{{1_fx, 0_fx, 1_fx}, 4_fx, 10_fx},   // centre: full force
           Case{{1_fx, 3_fx, 1_fx}, 4_fx, 10_fx},   // height does not count
           Case{{3_fx, 0_fx, 1_fx}, 4_fx, 5_fx},    // half the radius: half the force
           Case{{1_fx, 0_fx, 4_fx}, 4_fx, 2.5_fx},  // three quarters
           Case{{5_fx, 0_fx, 1_fx}, 4_fx, 5_fx},    // on the edge
           Case{{9_fx, 0_fx, 9_fx}, 4_fx, 5_fx},    // beyond the edge
           Case{{2_fx, 0_fx, 1_fx}, 0_fx, 5_fx},    // a blast without radius
       }) {
    EXPECT_EQ(BlastPush::Strength(blast, c.taker, c.radius, 10_fx), c.expected)
        << c.taker.X.ToString() << "," << c.taker.Z.ToString() << " r " << c.radius.ToString();
  }
}

TEST(BlastPush, NegativeForceNeverPulls) { EXPECT_EQ(BlastPush::Strength({}, {1_fx, 0_fx, 0_fx}, 4_fx, -10_fx), 0_fx); }

TEST(BlastPush, DirectionIsHorizontalAndZeroStraightAbove) {
  // Without the height the difference is (0, 0, 3), which normalises to (0, 0, 1).
  EXPECT_EQ(BlastPush::Direction({1_fx, 0_fx, 1_fx}, {1_fx, 5_fx, 4_fx}), (FixedVector3{0_fx, 0_fx, 1_fx}));
  EXPECT_EQ(BlastPush::Direction({1_fx, 0_fx, 1_fx}, {1_fx, 5_fx, 1_fx}), FixedVector3::Zero());
}

// Neighbouring aims lie one spacing apart. An odd amount starts on the target and then goes out by
// whole spacings; an even amount straddles it by half a spacing, so two shots at 10 with spacing 2
// aim at 9 and 11.
TEST(VolleyAim, AimPointsAlternateAroundTheTarget) {
  struct Case {
    int amount;
    std::vector<Fixed> offsets;
  };
  for (const Case& c : {
           Case{1, {0_fx}},
           Case{2, {-1_fx, 1_fx}},
           Case{3, {0_fx, 2_fx, -2_fx}},
           Case{4, {-1_fx, 1_fx, -3_fx, 3_fx}},
           Case{5, {0_fx, 2_fx, -2_fx, 4_fx, -4_fx}},
       }) {
    for (int i = 0; i < c.amount; ++i)
      EXPECT_EQ(VolleyAim::AimX(10_fx, 2_fx, c.amount, i), 10_fx + c.offsets[i]) << c.amount << " shot " << i;
  }
}

}  // namespace
}  // namespace Sim
