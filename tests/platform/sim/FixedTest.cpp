/*
 * Checks the fixed-point number type and its maths, in which one raw step is 1/65536. Expected
 * results are mostly written as raw integers, so a wrong rounding by a single step fails. Only the
 * table of trigonometry and roots allows a small tolerance. The cases centre on the edges:
 * rounding of negative values, division by zero, roots of negative numbers, and results too large
 * for 64 bits.
 */
#include <gtest/gtest.h>

#include "platform/sim/Fixed.h"
#include "platform/sim/FixedMath.h"
#include "tests/platform/sim/Printers.h"

namespace Sim {
namespace {

// The raw value is the decimal times 65536, rounded to the nearest integer: 0.3 gives 19660.8 and
// so 19661, while 0.075 gives 4915.2 and so 4915. Negative text mirrors the positive result.
TEST(Fixed, ParserGivesTheRoundedRawValues) {
  struct Case {
    const char* text;
    int64_t raw;
  };
  const Case cases[] = {
      {"0.3", 19661},  {"0.17364817766", 11380}, {"4", 262144},    {"1.5", 98304},  {"0.984", 64487},
      {"0.90", 58982}, {"0.86", 56361},          {"0.70", 45875},  {"0.075", 4915}, {"-0.3", -19661},
      {"2.1", 137626}, {"0.05", 3277},           {"0.866", 56754},
  };
  for (const Case& c : cases) EXPECT_EQ(Fixed::Parse(c.text).Raw, c.raw) << c.text;
  // Also requires Parse to work at compile time, so constants can be written as decimal text.
  static_assert(Fixed::Parse("0.3").Raw == 19661);
}

// The last text is well formed, but its twenty digits exceed 64 bits. It is refused like the
// malformed ones and not clamped.
TEST(Fixed, ParserRejectsMalformedText) {
  for (const char* text : {"", "-", ".", "1.2.3", "1e5", "abc", " 1", "99999999999999999999"})
    EXPECT_THROW(Fixed::Parse(text), std::invalid_argument) << text;
}

TEST(Fixed, ProductRoundsTowardMinusInfinity) {
  struct Case {
    int64_t a, b, product;
  };
  const Case cases[] = {
      {1, 32768, 0},                                      // half a step rounds down to 0
      {-1, 32768, -1},                                    // and a negative half step down to -1
      {-3, 21846, -2},                                    // -65538 / 65536 = -1.00003 floors to -2
      {3, 21846, 1},           {-196608, 19661, -58983},  // -3 * 0.3
      {65536, -65536, -65536},
  };
  for (const Case& c : cases)
    EXPECT_EQ((Fixed::FromRaw(c.a) * Fixed::FromRaw(c.b)).Raw, c.product) << c.a << " * " << c.b;
}

// Halving differs here from multiplying by 0.5. Raw -3 halved is -1, but the product -3 * 32768 /
// 65536 = -1.5 floors to -2, so swapping one for the other changes results for negative odd raw
// values.
TEST(Fixed, HalvingRoundsTowardZero) {
  EXPECT_EQ(Fixed::FromRaw(3).Half().Raw, 1);
  EXPECT_EQ(Fixed::FromRaw(-3).Half().Raw, -1);
  EXPECT_EQ((Fixed::FromRaw(-3) / 2).Raw, -1);
}

// Both signs and both divisor types answer 0, with no trap and no saturation to Max or Min.
TEST(Fixed, DivisionByZeroIsZero) {
  EXPECT_EQ((Fixed::FromInt(5) / Fixed::Zero()).Raw, 0);
  EXPECT_EQ((Fixed::FromInt(-5) / Fixed::Zero()).Raw, 0);
  EXPECT_EQ((Fixed::FromInt(5) / int64_t{0}).Raw, 0);
}

TEST(Fixed, SquareRootOfZeroOrLessIsZero) {
  EXPECT_EQ(FixedMath::Sqrt(Fixed::Zero()).Raw, 0);
  EXPECT_EQ(FixedMath::Sqrt(Fixed::FromInt(-4)).Raw, 0);
  EXPECT_EQ(FixedMath::Sqrt(Fixed::FromInt(4)).Raw, 131072);
  EXPECT_EQ(FixedMath::Sqrt(Fixed::FromRaw(1)).Raw, 256);                              // sqrt(2^-16) = 2^-8
  // The root's raw value is the square root of raw times 65536. Here the input's raw value is
  // 2^56, the product 2^72 and its root 2^36.
  EXPECT_EQ(FixedMath::Sqrt(Fixed::FromInt(int64_t{1} << 40)).Raw, int64_t{1} << 36);  // past 64 bits inside
}

// The comparison without the root agrees with the root on both sides of every boundary.
TEST(Fixed, SqrtAtMostAgreesWithTheRoot) {
  for (int64_t raw : {int64_t{-5}, int64_t{0}, int64_t{1}, int64_t{65535}, int64_t{65536}, int64_t{123456789},
                      int64_t{1} << 40, int64_t{1} << 50}) {
    const Fixed v = Fixed::FromRaw(raw);
    const Fixed root = FixedMath::Sqrt(v);
    // For raw -5 and 0 the root is 0, so steps -2 and -1 give negative limits that must answer
    // false. Comparing the value with the squared limit alone would wrongly accept them.
    for (int64_t step : {-2, -1, 0, 1, 2}) {
      const Fixed limit = Fixed::FromRaw(root.Raw + step);
      EXPECT_EQ(FixedMath::SqrtAtMost(v, limit), root <= limit) << raw << " against " << limit.Raw;
    }
  }
}

}  // namespace
}  // namespace Sim

namespace Sim {
namespace {

// Trigonometry against known values, within a few raw steps.
TEST(FixedMath, TrigonometryIsWithinAFewRawSteps) {
  using namespace FixedMath;
  struct Case {
    const char* name;
    Fixed actual;
    int64_t expectedRaw;
  };
  const Fixed quarterPi = Pi / 4;
  // Atan2 takes y first, so (1, -1) is 3pi/4, or 154415 raw. The table also holds an angle beyond
  // a full turn, the undefined direction (0, 0), which answers 0, and an Acos argument outside -1
  // to 1, which is clamped.
  const Case cases[] = {
      {"sin 0", Sin(Fixed::Zero()), 0},
      {"sin pi/2", Sin(PiOver2), 65536},
      {"sin pi/4", Sin(quarterPi), 46341},
      {"sin -pi/2", Sin(-PiOver2), -65536},
      {"sin 3pi/2 + 2pi", Sin(Pi * 3 / 2 + PiTimes2), -65536},
      {"sin 0.5", Sin(Fixed::Parse("0.5")), 31420},
      {"cos 0", Cos(Fixed::Zero()), 65536},
      {"cos pi", Cos(Pi), -65536},
      {"cos pi/3", Cos(Pi / 3), 32768},
      {"atan2(1,1)", Atan2(Fixed::One(), Fixed::One()), 51472},
      {"atan2(1,-1)", Atan2(Fixed::One(), -Fixed::One()), 154415},
      {"atan2(-1,-1)", Atan2(-Fixed::One(), -Fixed::One()), -154415},
      {"atan2(0,-1)", Atan2(Fixed::Zero(), -Fixed::One()), 205887},
      {"atan2(-2,0)", Atan2(Fixed::FromInt(-2), Fixed::Zero()), -102944},
      {"atan2(0,0)", Atan2(Fixed::Zero(), Fixed::Zero()), 0},
      {"atan2(1,1000)", Atan2(Fixed::One(), Fixed::FromInt(1000)), 66},
      {"acos 0.5", Acos(Fixed::Parse("0.5")), 68629},
      {"acos -1", Acos(-Fixed::One()), 205887},
      {"acos 2 (clamped)", Acos(Fixed::FromInt(2)), 0},
      {"asin 0.5", Asin(Fixed::Parse("0.5")), 34315},
      {"asin -1", Asin(-Fixed::One()), -102944},
      {"sqrt 2", Sqrt(Fixed::FromInt(2)), 92681},
      {"sqrt 0.25", Sqrt(Fixed::Parse("0.25")), 32768},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(static_cast<double>(c.actual.Raw), static_cast<double>(c.expectedRaw), 2.0) << c.name;
}

TEST(Fixed, OverflowSaturatesInsteadOfWrapping) {
  EXPECT_EQ(Fixed::Max() + Fixed::One(), Fixed::Max());
  EXPECT_EQ(Fixed::Min() - Fixed::One(), Fixed::Min());
  // 2^30 * 2^30 is 2^60, whose raw value 2^76 does not fit in 64 bits, so the result stops at the
  // limit of its sign.
  EXPECT_EQ(Fixed::FromInt(1 << 30) * Fixed::FromInt(1 << 30), Fixed::Max());
  EXPECT_EQ(Fixed::FromInt(-(1 << 30)) * Fixed::FromInt(1 << 30), Fixed::Min());
  // 2^40 divided by 2^-16 is 2^56, which would need a raw value of 2^72.
  EXPECT_EQ(Fixed::FromInt(int64_t{1} << 40) / Fixed::FromRaw(1), Fixed::Max());
  EXPECT_EQ(-Fixed::Min(), Fixed::Max());
}

// Raw -19661 is really -0.300003; five digits bring back -0.3, and trailing zeros are dropped.
TEST(Fixed, DecimalTextRoundsToFiveDigits) {
  EXPECT_EQ(Fixed::Parse("1.5").ToString(), "1.5");
  EXPECT_EQ(Fixed::Parse("-0.3").ToString(), "-0.3");
  EXPECT_EQ(Fixed::FromInt(7).ToString(), "7");
}

}  // namespace
}  // namespace Sim
