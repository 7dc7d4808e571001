#pragma once
// Fixed-point functions: square root and trigonometry by integer algorithms (internal 30-bit
// fractions, results rounded to the nearest raw step). Angles are in radians unless the name says Deg.
#include "platform/sim/Fixed.h"

namespace Sim::FixedMath {

inline constexpr Fixed Pi = Fixed::FromRaw(205887);  // 3.14159...
inline constexpr Fixed PiTimes2 = Fixed::FromRaw(411775);
inline constexpr Fixed PiOver2 = Fixed::FromRaw(102944);
inline constexpr Fixed Deg2Rad = Fixed::FromRaw(1144);     // pi / 180
inline constexpr Fixed Rad2Deg = Fixed::FromRaw(3754936);  // 180 / pi

constexpr Fixed Abs(Fixed v) { return v.Raw < 0 ? -v : v; }
constexpr Fixed Min(Fixed a, Fixed b) { return b < a ? b : a; }
constexpr Fixed Max(Fixed a, Fixed b) { return a < b ? b : a; }
constexpr Fixed Clamp(Fixed v, Fixed lo, Fixed hi) { return v < lo ? lo : (hi < v ? hi : v); }
constexpr Fixed Clamp01(Fixed v) { return Clamp(v, Fixed::Zero(), Fixed::One()); }
constexpr int Sign(Fixed v) { return (v.Raw > 0) - (v.Raw < 0); }
// a + (b - a) * t with t clamped to [0, 1].
constexpr Fixed Lerp(Fixed a, Fixed b, Fixed t) { return a + (b - a) * Clamp01(t); }

// Square root, rounding down; the root of zero or a negative value is 0.
inline Fixed Sqrt(Fixed v) {
  if (v.Raw <= 0) return Fixed::Zero();
  return Fixed::FromRaw(static_cast<int64_t>(FloorSqrt(static_cast<UInt128>(v.Raw) << Fixed::FractionBits)));
}
// Sqrt(v) <= limit, decided without the root: the root's raw value is floor(sqrt(raw << 16)),
// which is at most `limit` exactly when raw << 16 < (limit + 1)^2.
constexpr bool SqrtAtMost(Fixed v, Fixed limit) {
  if (limit.Raw < 0) return false;
  const Int128 above = Int128{limit.Raw} + 1;
  return (Int128{v.Raw} << Fixed::FractionBits) < above * above;
}

Fixed Sin(Fixed radians);
Fixed Cos(Fixed radians);
// Angle of (x, y) in (-pi, pi]; Atan2(0, 0) is 0.
Fixed Atan2(Fixed y, Fixed x);
Fixed Atan(Fixed v);
// Arc cosine / arc sine in radians; arguments are clamped to [-1, 1].
Fixed Acos(Fixed v);
Fixed Asin(Fixed v);

}  // namespace Sim::FixedMath
