#include <gtest/gtest.h>

#include "platform/sim/Fixed.h"
#include "platform/sim/FixedMath.h"

namespace Sim {
namespace {

TEST(Fixed, ParserGivesTheRoundedRawValues) {
  struct Case {
    const char* text;
    int64_t raw;
  };
  const Case cases[] = {
      {"0.3", 19661}, {"0.17364817766", 11380}, {"4", 262144}, {"1.5", 98304}, {"0.984", 64487},
      {"0.90", 58982}, {"0.86", 56361}, {"0.70", 45875}, {"0.075", 4915}, {"-0.3", -19661},
      {"2.1", 137626}, {"0.05", 3277}, {"0.866", 56754},
  };
  for (const Case& c : cases) EXPECT_EQ(Fixed::Parse(c.text).Raw, c.raw) << c.text;
  static_assert(Fixed::Parse("0.3").Raw == 19661);
}

TEST(Fixed, ParserRejectsMalformedText) {
  for (const char* text : {"", "-", ".", "1.2.3", "1e5", "abc", " 1", "99999999999999999999"})
    EXPECT_THROW(Fixed::Parse(text), std::invalid_argument) << text;
}

TEST(Fixed, ProductRoundsTowardMinusInfinity) {
  struct Case {
    int64_t a, b, product;
  };
  const Case cases[] = {
      {1, 32768, 0},            // half a step rounds down to 0
      {-1, 32768, -1},          // and a negative half step down to -1
      {-3, 21846, -2},          // -65538 / 65536 = -1.00003 floors to -2
      {3, 21846, 1},
      {-196608, 19661, -58983}, // -3 * 0.3
      {65536, -65536, -65536},
  };
  for (const Case& c : cases) EXPECT_EQ((Fixed::FromRaw(c.a) * Fixed::FromRaw(c.b)).Raw, c.product) << c.a << " * " << c.b;
}

TEST(Fixed, HalvingRoundsTowardZero) {
  EXPECT_EQ(Fixed::FromRaw(3).Half().Raw, 1);
  EXPECT_EQ(Fixed::FromRaw(-3).Half().Raw, -1);
  EXPECT_EQ((Fixed::FromRaw(-3) / 2).Raw, -1);
}

TEST(Fixed, DivisionByZeroIsZero) {
  EXPECT_EQ((Fixed::FromInt(5) / Fixed::Zero()).Raw, 0);
  EXPECT_EQ((Fixed::FromInt(-5) / Fixed::Zero()).Raw, 0);
  EXPECT_EQ((Fixed::FromInt(5) / int64_t{0}).Raw, 0);
}

TEST(Fixed, SquareRootOfZeroOrLessIsZero) {
  EXPECT_EQ(FixedMath::Sqrt(Fixed::Zero()).Raw, 0);
  EXPECT_EQ(FixedMath::Sqrt(Fixed::FromInt(-4)).Raw, 0);
  EXPECT_EQ(FixedMath::Sqrt(Fixed::FromInt(4)).Raw, 131072);
}

}  // namespace
}  // namespace Sim
