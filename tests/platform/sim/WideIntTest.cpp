/*
 * Compares the 128-bit square root and division with slow or built-in references: DigitRoot for
 * FloorSqrt, the plain operators for WideQuotient and WideRemainder. Both are tried first on
 * chosen edge values and then on two million random draws whose bit width is itself random. The
 * Text helpers print the operands when a comparison fails.
 */
#include "platform/sim/WideInt.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace Sim {
namespace {

constexpr int64_t Lowest = std::numeric_limits<int64_t>::min();
constexpr int64_t Highest = std::numeric_limits<int64_t>::max();
constexpr UInt128 AllOnes = ~UInt128{0};

// Decimal text of a 128-bit value, for failure messages.
std::string Digits(UInt128 magnitude, bool negative) {
  std::string reversed;
  // The loop body runs at least once, so zero prints as "0".
  do {
    reversed += static_cast<char>('0' + static_cast<int>(magnitude % 10));
    magnitude /= 10;
  } while (magnitude != 0);
  if (negative) reversed += '-';
  return {reversed.rbegin(), reversed.rend()};
}
std::string Text(UInt128 v) { return Digits(v, false); }
// Negating after the cast to unsigned also works for the lowest value, whose magnitude no Int128
// can hold.
std::string Text(Int128 v) { return Digits(v < 0 ? -static_cast<UInt128>(v) : static_cast<UInt128>(v), v < 0); }

// The plain root, digit by digit from the highest even bit.
uint64_t DigitRoot(UInt128 v) {
  // For v = 10 the first bit that fits is 4: v becomes 6 and result 4. At bit 1, 6 >= 5, so v
  // becomes 1 and result 2 + 1 = 3, the root. For v = 0 the bit shifts out to 0 and the result
  // stays 0.
  UInt128 bit = UInt128{1} << 126, result = 0;
  while (bit > v) bit >>= 2;
  while (bit != 0) {
    if (v >= result + bit) {
      v -= result + bit;
      result = (result >> 1) + bit;
    } else {
      result >>= 1;
    }
    bit >>= 2;
  }
  return static_cast<uint64_t>(result);
}

// A value of a random width, so every magnitude is drawn as often as every other.
UInt128 AnyWidth(std::mt19937_64& rng) {
  const auto wide = (UInt128{rng()} << 64) | rng();
  const auto width = static_cast<int>(rng() % 128) + 1;
  // Width runs from 1 to 128, and a shift by the full 128 bits would be undefined, so that width
  // skips the mask.
  return width == 128 ? wide : wide & ((UInt128{1} << width) - 1);
}
Int128 AnySigned(std::mt19937_64& rng) {
  // Dropping one bit keeps the magnitude within the positive range, so negating it cannot overflow
  // and the lowest Int128 is not drawn.
  const auto magnitude = static_cast<Int128>(AnyWidth(rng) >> 1);
  return rng() & 1 ? -magnitude : magnitude;
}

// Roots that land on or beside a square, the last one 64 bits hold, and values the double
// guess rounds across.
std::vector<UInt128> RootEdges() {
  std::vector<UInt128> values = {0, 1, 2, 3, 4, 5, AllOnes, AllOnes - 1};
  std::vector<UInt128> roots = {2,
                                3,
                                10,
                                46341,
                                94906265,
                                94906266,
                                0xFFFFFFFF,
                                uint64_t{1} << 32,
                                (uint64_t{1} << 32) + 1,
                                (uint64_t{1} << 53) - 1,
                                uint64_t{1} << 53,
                                (uint64_t{1} << 53) + 1,
                                3037000499,
                                3037000500,
                                std::numeric_limits<uint64_t>::max()};
  for (int bit = 0; bit < 64; ++bit) roots.push_back(UInt128{1} << bit);
  for (UInt128 r : roots) {
    // The roots lie between 1 and 2^64 - 1, so neither the square nor its two neighbours wrap
    // around.
    const UInt128 square = r * r;
    for (UInt128 v : {square - 1, square, square + 1}) values.push_back(v);
  }
  for (int bit = 0; bit < 128; ++bit) {
    const UInt128 power = UInt128{1} << bit;
    for (UInt128 v : {power - 1, power, power + 1}) values.push_back(v);
  }
  return values;
}

TEST(WideInt, FloorSqrtIsTheDigitRootAtTheEdges) {
  for (UInt128 v : RootEdges()) EXPECT_EQ(FloorSqrt(v), DigitRoot(v)) << Text(v);
}

TEST(WideInt, FloorSqrtIsTheDigitRootAcrossEveryMagnitude) {
  // A fixed seed draws the same values on each run, so a failure can be repeated.
  std::mt19937_64 rng(18);
  for (int i = 0; i < 2'000'000; ++i) {
    const UInt128 v = AnyWidth(rng);
    ASSERT_EQ(FloorSqrt(v), DigitRoot(v)) << Text(v);
    // Beside a square of the same width, where a rounded guess is one off.
    const UInt128 r = static_cast<uint64_t>(v >> 64 != 0 ? v >> 64 : v);
    // r is the upper half of v, or v itself when that half is zero, so its square fits. For v = 0,
    // r * r - 1 wraps to the largest value, which is still a valid input.
    for (UInt128 w : {r * r - 1, r * r, r * r + 1}) ASSERT_EQ(FloorSqrt(w), DigitRoot(w)) << Text(w);
  }
}

std::vector<Int128> DivisionEdges() {
  // Widened to 128 bits, so that low - 1 and high + 1 step outside the 64-bit range without
  // overflow.
  const Int128 low = Lowest, high = Highest;
  return {0,
          1,
          -1,
          2,
          -2,
          7,
          -7,
          low,
          low + 1,
          low - 1,
          high,
          high - 1,
          high + 1,
          -high,
          Int128{1} << 64,
          -(Int128{1} << 64),
          Int128{1} << 100,
          -(Int128{1} << 100),
          Int128{1} << 47,
          -(Int128{1} << 47),
          (Int128{1} << 47) - 1,
          static_cast<Int128>(AllOnes >> 1),
          -static_cast<Int128>(AllOnes >> 1) - 1};
}

// Needs d != 0 and not the lowest value divided by -1, because the plain operators are undefined
// there. They truncate toward zero: -7 / 2 is -3 with remainder -1.
void ExpectPlainDivision(Int128 n, Int128 d) {
  ASSERT_EQ(WideQuotient(n, d), n / d) << Text(n) << " / " << Text(d);
  ASSERT_EQ(WideRemainder(n, d), n % d) << Text(n) << " % " << Text(d);
}

TEST(WideInt, DivisionIsThePlainOneAtTheEdges) {
  for (Int128 n : DivisionEdges())
    for (Int128 d : DivisionEdges())
      if (d != 0 && !(n == -static_cast<Int128>(AllOnes >> 1) - 1 && d == -1)) ExpectPlainDivision(n, d);
}

TEST(WideInt, DivisionIsThePlainOneAcrossEveryMagnitude) {
  std::mt19937_64 rng(28);
  for (int i = 0; i < 2'000'000; ++i) {
    const Int128 n = AnySigned(rng), d = AnySigned(rng);
    // No check for the overflowing pair is needed, since AnySigned does not return the lowest
    // value.
    if (d != 0) ExpectPlainDivision(n, d);
  }
}

}  // namespace
}  // namespace Sim
