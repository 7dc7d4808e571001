/*
 * Checks the arithmetic of a thrown projectile. CalculateLaunchData turns start, aim point, apex
 * height and a negative gravity into a start velocity and a flight time; SampleTime maps a step
 * number to a time, and PointAt gives the place on the arc at that time. Most inputs make the
 * square roots whole, so results can be compared exactly.
 */
#include "simulation/combat/projectiles/BallisticArc.h"

#include <gtest/gtest.h>

namespace Sim {
namespace {

using namespace FixedLiterals;

FixedVector3 V(Fixed x, Fixed y, Fixed z) { return {x, y, z}; }

// Gravity -1 with an apex 0.5 above a level target gives 1 s up and 1 s down.
TEST(BallisticArc, LevelShotTakesRiseAndFallTimeAndLandsOnTheAimPoint) {
  // The rise takes sqrt(2 * 0.5 / 1) = 1 s and the fall as long, so the horizontal speeds are 4 /
  // 2 and 2 / 2.
  LaunchData launch = BallisticArc::CalculateLaunchData(V(0_fx, 0_fx, 0_fx), V(4_fx, 0_fx, 2_fx), 0.5_fx, -1_fx);
  EXPECT_EQ(launch.timeToTarget, 2_fx);
  EXPECT_EQ(launch.initialVelocity, V(2_fx, 1_fx, 1_fx));
  EXPECT_EQ(BallisticArc::PointAt(V(0_fx, 0_fx, 0_fx), launch, -1_fx, 2_fx), V(4_fx, 0_fx, 2_fx));
}

TEST(BallisticArc, UpwardSpeedIsTheRiseTimeWhateverTheGravity) {
  // sqrt(-2H / g) = 1 for H 2 and g -4: the upward speed is 1, not sqrt(-2Hg) = 4.
  LaunchData launch = BallisticArc::CalculateLaunchData(V(0_fx, 0_fx, 0_fx), V(0_fx, 0_fx, 6_fx), 2_fx, -4_fx);
  EXPECT_EQ(launch.initialVelocity.Y, 1_fx);
  EXPECT_EQ(launch.timeToTarget, 2_fx);
  // Rise and fall take 1 s each, so 6 units are spread over 2 s.
  EXPECT_EQ(launch.initialVelocity.Z, 3_fx);
}

TEST(BallisticArc, TargetBelowTheLaunchPointFallsLonger) {
  // Rise 1 s to 0.5 above, then fall 2.5 m: sqrt(5) s.
  LaunchData launch = BallisticArc::CalculateLaunchData(V(0_fx, 2_fx, 0_fx), V(0_fx, 0_fx, 0_fx), 0.5_fx, -1_fx);
  EXPECT_EQ(launch.timeToTarget, 1_fx + FixedMath::Sqrt(5_fx));
}

// A flight time of 0 cannot divide the horizontal distance, so the horizontal speed has to stay 0
// even with a target 5 units off on both axes.
TEST(BallisticArc, ShotWithoutFlightTimeGetsNoHorizontalSpeed) {
  struct Case {
    const char* name;
    Fixed H, Gravity;
  };
  for (const Case& c : {Case{"no apex", 0_fx, -1_fx}, Case{"no gravity", 1_fx, 0_fx}}) {
    LaunchData launch = BallisticArc::CalculateLaunchData(V(0_fx, 0_fx, 0_fx), V(5_fx, 0_fx, 5_fx), c.H, c.Gravity);
    EXPECT_EQ(launch.timeToTarget, 0_fx) << c.name;
    EXPECT_EQ(launch.initialVelocity.X, 0_fx) << c.name;
    EXPECT_EQ(launch.initialVelocity.Z, 0_fx) << c.name;
  }
}

TEST(BallisticArc, PathStepsSampleTheFlightAndContinuePastTheAimPoint) {
  LaunchData launch = BallisticArc::CalculateLaunchData(V(0_fx, 0_fx, 0_fx), V(4_fx, 0_fx, 2_fx), 0.5_fx, -1_fx);
  auto point = [&](int step) {
    // Time is step / resolution * flight time without an upper limit: step 5 gives 1 s and step 11
    // gives 2.2 s, where the height is 2.2 - 2.42, below the ground.
    Fixed t = BallisticArc::SampleTime(Fixed::FromInt(step), 10_fx, launch.timeToTarget);
    return BallisticArc::PointAt(V(0_fx, 0_fx, 0_fx), launch, -1_fx, t);
  };
  EXPECT_EQ(BallisticArc::SampleTime(0_fx, 10_fx, 2_fx), 0_fx);
  EXPECT_EQ(BallisticArc::SampleTime(10_fx, 10_fx, 2_fx), 2_fx);  // the eleventh step
  EXPECT_EQ(point(0), V(0_fx, 0_fx, 0_fx));
  EXPECT_EQ(point(5), V(2_fx, 0.5_fx, 1_fx));  // the apex at half time
  EXPECT_EQ(point(10), V(4_fx, 0_fx, 2_fx));
  FixedVector3 beyond = point(11);
  EXPECT_GT(beyond.X, 4_fx);
  EXPECT_LT(beyond.Y, 0_fx);
}

// Any resolution below 1, negative ones included, is raised to 1, so step 2 lands at twice the
// flight time: 4 s.
TEST(BallisticArc, ResolutionBelowOneStepCountsAsOneStepPerFlight) {
  EXPECT_EQ(BallisticArc::SampleTime(1_fx, 0_fx, 2_fx), 2_fx);
  EXPECT_EQ(BallisticArc::SampleTime(2_fx, -3_fx, 2_fx), 4_fx);
}

}  // namespace
}  // namespace Sim
