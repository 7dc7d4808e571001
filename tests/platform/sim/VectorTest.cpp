/*
 * Checks the fixed-point vectors and quaternions against results worked out by hand. Exact
 * comparison is used where the arithmetic leaves no doubt about the last raw step, and a tolerance
 * in raw steps where roots, sines or products round. ExpectNear does the latter for a vector, one
 * axis at a time.
 */
#include <gtest/gtest.h>

#include "platform/sim/FixedQuaternion.h"
#include "tests/platform/sim/Printers.h"

namespace Sim {
namespace {

constexpr Fixed F(int64_t v) { return Fixed::FromInt(v); }

// Rotations carry 16 fractional bits through sines, products and square roots: a few dozen raw steps.
constexpr int64_t RotationTolerance = 64;
// 0.05 * 65536 = 3276.8, rounded up.
constexpr double AngleTolerance = 3277.0;  // 0.05 degree

// The tolerance counts raw steps, 65536 to one unit, so the default of 64 is about 0.001.
void ExpectNear(FixedVector3 actual, FixedVector3 expected, int64_t rawTolerance = RotationTolerance) {
  EXPECT_NEAR(static_cast<double>(actual.X.Raw), static_cast<double>(expected.X.Raw),
              static_cast<double>(rawTolerance));
  EXPECT_NEAR(static_cast<double>(actual.Y.Raw), static_cast<double>(expected.Y.Raw),
              static_cast<double>(rawTolerance));
  EXPECT_NEAR(static_cast<double>(actual.Z.Raw), static_cast<double>(expected.Z.Raw),
              static_cast<double>(rawTolerance));
}

TEST(FixedVector, LengthsAndNormalising) {
  FixedVector3 v = FixedVector3::FromInt(3, 0, 4);
  EXPECT_EQ(v.Magnitude(), F(5));
  // Quotients round toward zero: 0.6 and 0.8 one raw step low.
  EXPECT_EQ(v.Normalized(), (FixedVector3{Fixed::FromRaw(39321), {}, Fixed::FromRaw(52428)}));
  // A zero vector has no direction and stays zero instead of dividing by its length.
  EXPECT_EQ(FixedVector3::Zero().Normalized(), FixedVector3::Zero());
  EXPECT_EQ(FixedVector2::Zero().Normalized(), FixedVector2::Zero());
  EXPECT_EQ(FixedVector3::Distance(FixedVector3::FromInt(1, 1, 1), FixedVector3::FromInt(1, 4, 5)), F(5));
  // A length of 50 is scaled down to 5, and rounding on the three axes may cost a few raw steps;
  // the shorter vector below must come back untouched.
  EXPECT_NEAR(static_cast<double>(FixedVector3::FromInt(30, 0, 40).ClampMagnitude(F(5)).Magnitude().Raw),
              static_cast<double>(F(5).Raw), 8.0);
  EXPECT_EQ(FixedVector3::FromInt(1, 0, 0).ClampMagnitude(F(5)), FixedVector3::FromInt(1, 0, 0));
}

// The shortcut along one axis never answers otherwise than the full test, right at the edge.
TEST(FixedVector, WithinDistanceAgreesWithTheRootAtTheEdge) {
  for (int64_t reach : {int64_t{0}, int64_t{1}, int64_t{700}, Fixed::RawOne, 22 * Fixed::RawOne}) {
    // The steps of 7 pass the edge closely, from 3 raw below reach to 4 above it. For small
    // reaches the range also covers negative offsets.
    for (int64_t along = reach - 1200; along <= reach + 1200; along += 7) {
      // The sideways part decides cases one axis cannot: with reach 700 and aside 300, an along of
      // 697 fits by itself, but the length is about 816.
      for (int64_t aside : {int64_t{0}, int64_t{3}, int64_t{300}}) {
        const FixedVector3 a{Fixed::FromRaw(along), Fixed::FromRaw(aside), Fixed::FromRaw(-aside)};
        const FixedVector3 b = FixedVector3::FromInt(0, 0, 0);
        EXPECT_EQ(FixedVector3::WithinDistance(a, b, Fixed::FromRaw(reach)),
                  FixedMath::SqrtAtMost(a.SqrMagnitude(), Fixed::FromRaw(reach)))
            << "reach " << reach << ", along " << along << ", aside " << aside;
      }
    }
  }
}

TEST(FixedVector, DotCrossLerp) {
  FixedVector3 x = FixedVector3::Right(), z = FixedVector3::Forward();
  // The order of the operands matters, since swapping them flips the result to point down.
  EXPECT_EQ(FixedVector3::Cross(z, x), FixedVector3::Up());
  EXPECT_EQ(FixedVector3::Dot(FixedVector3::FromInt(1, 2, 3), FixedVector3::FromInt(4, 5, 6)), F(32));
  FixedVector3 a = FixedVector3::Zero(), b = FixedVector3::FromInt(10, 0, -10);
  EXPECT_EQ(FixedVector3::Lerp(a, b, Fixed::Parse("0.5")), FixedVector3::FromInt(5, 0, -5));
  EXPECT_EQ(FixedVector3::Lerp(a, b, F(2)), b);  // t is clamped
  EXPECT_EQ(FixedVector3::Lerp(a, b, F(-1)), a);
}

// Swapping the vectors gives the same 90 degrees, lengths need not match, and a zero vector counts
// as angle 0.
TEST(FixedVector, UnsignedAngleBetween2DVectors) {
  struct Case {
    FixedVector2 a, b;
    int64_t degrees;
  };
  const Case cases[] = {
      {FixedVector2::FromInt(1, 0), FixedVector2::FromInt(0, 1), 90},
      {FixedVector2::FromInt(0, 1), FixedVector2::FromInt(1, 0), 90},
      {FixedVector2::FromInt(1, 0), FixedVector2::FromInt(-1, 0), 180},
      {FixedVector2::FromInt(2, 2), FixedVector2::FromInt(5, 0), 45},
      {FixedVector2::FromInt(1, 0), FixedVector2::FromInt(1, 0), 0},
      {FixedVector2::FromInt(0, 0), FixedVector2::FromInt(1, 0), 0},
  };
  for (const Case& c : cases) {
    // 200 raw steps are about 0.003 degrees.
    EXPECT_NEAR(static_cast<double>(FixedVector2::Angle(c.a, c.b).Raw), static_cast<double>(F(c.degrees).Raw), 200.0)
        << c.degrees;
  }
}

TEST(FixedQuaternion, EulerAndLookRotationPointTheForwardAxis) {
  // Turning 90 degrees about Y takes forward to right, and -90 about X tips it up.
  ExpectNear(FixedQuaternion::Euler({{}, F(90), {}}).Forward(), FixedVector3::Right());
  ExpectNear(FixedQuaternion::Euler({{}, F(180), {}}).Forward(), -FixedVector3::Forward());
  ExpectNear(FixedQuaternion::Euler({F(-90), {}, {}}).Forward(), FixedVector3::Up());
  // The directions are not unit length, hence the comparison with the normalised one. They include
  // a half turn and a look straight along Up.
  for (FixedVector3 dir :
       {FixedVector3::FromInt(1, 0, 0), FixedVector3::FromInt(-3, 0, 4), FixedVector3::FromInt(0, 0, -2),
        FixedVector3::FromInt(1, 1, 1), FixedVector3::FromInt(0, 5, 0)}) {
    ExpectNear(FixedQuaternion::LookRotation(dir).Forward(), dir.Normalized());
  }
  // A zero direction gives no facing, so the result is the identity.
  EXPECT_EQ(FixedQuaternion::LookRotation(FixedVector3::Zero()), FixedQuaternion::Identity());
  EXPECT_EQ(FixedQuaternion::Identity() * FixedVector3::FromInt(1, 2, 3), FixedVector3::FromInt(1, 2, 3));
}

TEST(FixedQuaternion, RotateTowardsTurnsAtMostTheGivenDegrees) {
  FixedQuaternion from = FixedQuaternion::Identity();
  FixedQuaternion to = FixedQuaternion::Euler({{}, F(90), {}});
  EXPECT_NEAR(static_cast<double>(FixedQuaternion::Angle(from, to).Raw), static_cast<double>(F(90).Raw),
              AngleTolerance);
  FixedQuaternion step = FixedQuaternion::RotateTowards(from, to, F(30));
  EXPECT_NEAR(static_cast<double>(FixedQuaternion::Angle(from, step).Raw), static_cast<double>(F(30).Raw),
              AngleTolerance);
  // Only 90 degrees remain, so a limit of 120 must return the target itself, without rounding.
  EXPECT_EQ(FixedQuaternion::RotateTowards(from, to, F(120)), to);
  FixedQuaternion q = from;
  // Ten steps of 10 degrees allow 100 for a turn of 90, so rounding in the earlier steps is made
  // up and the last one lands exactly on the target.
  for (int i = 0; i < 10; ++i) q = FixedQuaternion::RotateTowards(q, to, F(10));
  EXPECT_EQ(q, to);
}

}  // namespace
}  // namespace Sim
