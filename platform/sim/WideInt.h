#pragma once
// 128-bit integer helpers of the fixed-point maths. Each gives exactly what the plain 128-bit
// operation gives, but takes the far cheaper 64-bit instructions when the operands fit.
#include <cmath>
#include <cstdint>
#include <limits>

namespace Sim {

__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

constexpr bool FitsInt64(Int128 v) { return v == static_cast<int64_t>(v); }

// The one 64-bit quotient that overflows (and traps) is the lowest value by -1.
constexpr bool DividesIn64Bits(Int128 n, Int128 d) {
  return FitsInt64(n) && FitsInt64(d) && (n != std::numeric_limits<int64_t>::min() || d != -1);
}

// n / d and n % d rounding toward zero; d must not be 0.
constexpr Int128 WideQuotient(Int128 n, Int128 d) {
  if (DividesIn64Bits(n, d)) return static_cast<int64_t>(n) / static_cast<int64_t>(d);
  return n / d;
}
constexpr Int128 WideRemainder(Int128 n, Int128 d) {
  if (DividesIn64Bits(n, d)) return static_cast<int64_t>(n) % static_cast<int64_t>(d);
  return n % d;
}

// Largest r with r * r <= v. The double root is only a first guess: the integer steps after it
// make the answer exact whatever the guess, so every machine and compiler agrees.
inline uint64_t FloorSqrt(UInt128 v) {
  if (static_cast<uint64_t>(v >> 64) == 0) {
    const auto low = static_cast<uint64_t>(v);
    constexpr uint64_t Top = 0xFFFFFFFF;  // the root of any 64-bit value
    auto r = static_cast<uint64_t>(std::sqrt(static_cast<double>(low)));
    if (r > Top) r = Top;
    while (r * r > low) --r;
    while (r < Top && (r + 1) * (r + 1) <= low) ++r;
    return r;
  }
  // Past 64 bits the guess can be a few thousand off: one integer Newton step brings it within
  // one of the answer, and never below it (floor((r + v / r) / 2) >= floor(sqrt(v)) for r > 0).
  constexpr UInt128 Top = std::numeric_limits<uint64_t>::max();
  const double guess = std::sqrt(static_cast<double>(v));
  UInt128 r = guess >= 0x1p64 ? Top : static_cast<UInt128>(static_cast<uint64_t>(guess));
  if (r == 0) r = 1;
  const UInt128 q = v / r;
  r = (r >> 1) + (q >> 1) + (r & q & 1);  // (r + q) / 2 without overflow
  if (r > Top) r = Top;
  while (r * r > v) --r;
  return static_cast<uint64_t>(r);
}

}  // namespace Sim
