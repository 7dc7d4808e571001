#include "platform/sim/FixedMath.h"

namespace Sim::FixedMath {
namespace {

// Internal precision: 30 fractional bits.
constexpr int Q = 30;
constexpr int64_t One30 = int64_t{1} << Q;
constexpr int64_t Pi30 = 3373259426;  // pi * 2^30
constexpr int64_t HalfPi30 = Pi30 / 2;
constexpr int64_t QuarterPi30 = Pi30 / 4;
constexpr int64_t TwoPi30 = Pi30 * 2;

int64_t Mul30(int64_t a, int64_t b) { return static_cast<int64_t>((Int128{a} * b) >> Q); }
int64_t Sqrt30(int64_t v) { return v <= 0 ? 0 : static_cast<int64_t>(FloorSqrt(static_cast<UInt128>(v) << Q)); }
Fixed ToFixed(int64_t v30) {
  return Fixed::FromRaw((v30 + (int64_t{1} << (Q - Fixed::FractionBits - 1))) >> (Q - Fixed::FractionBits));
}

// Taylor series for |x| <= pi/4.
int64_t SinSeries(int64_t x) {
  int64_t x2 = Mul30(x, x), term = x, sum = x;
  for (int n = 1; n <= 6; ++n) {
    term = -Mul30(term, x2) / ((2 * n) * (2 * n + 1));
    sum += term;
  }
  return sum;
}
int64_t CosSeries(int64_t x) {
  int64_t x2 = Mul30(x, x), term = One30, sum = One30;
  for (int n = 1; n <= 6; ++n) {
    term = -Mul30(term, x2) / ((2 * n - 1) * (2 * n));
    sum += term;
  }
  return sum;
}

// sin of an angle in [0, pi/2].
int64_t SinQuadrant(int64_t y) { return y <= QuarterPi30 ? SinSeries(y) : CosSeries(HalfPi30 - y); }
int64_t CosQuadrant(int64_t y) { return y <= QuarterPi30 ? CosSeries(y) : SinSeries(HalfPi30 - y); }

// sin of any angle given in 30-bit fractions (as a 128-bit value, so any Fixed fits).
int64_t Sin30(Int128 x) {
  auto r = static_cast<int64_t>(WideRemainder(x, TwoPi30));
  if (r < 0) r += TwoPi30;
  auto quadrant = static_cast<int>(r / HalfPi30);
  int64_t y = r - quadrant * HalfPi30;
  switch (quadrant) {
    case 0:
      return SinQuadrant(y);
    case 1:
      return CosQuadrant(y);
    case 2:
      return -SinQuadrant(y);
    default:
      return -CosQuadrant(y);
  }
}

// atan of t in [0, 1]: two half-angle steps bring t below 0.2, then the series.
int64_t AtanUnit(int64_t t) {
  for (int i = 0; i < 2; ++i) t = (t << Q) / (One30 + Sqrt30(One30 + Mul30(t, t)));  // t <= 1: fits 64 bits
  int64_t t2 = Mul30(t, t), term = t, sum = t;
  for (int n = 1; n <= 9; ++n) {
    term = -Mul30(term, t2);
    sum += term / (2 * n + 1);
  }
  return sum * 4;
}

// atan2 of two values of the same scale, in 30-bit fractions.
int64_t Atan2Of(Int128 y, Int128 x) {
  if (x == 0 && y == 0) return 0;
  Int128 ax = x < 0 ? -x : x, ay = y < 0 ? -y : y;
  int64_t a = ay <= ax ? AtanUnit(static_cast<int64_t>(WideQuotient(ay << Q, ax)))
                       : HalfPi30 - AtanUnit(static_cast<int64_t>(WideQuotient(ax << Q, ay)));
  if (x < 0) a = Pi30 - a;
  return y < 0 ? -a : a;
}

int64_t To30(Fixed v) { return v.Raw << (Q - Fixed::FractionBits); }

}  // namespace

Fixed Sin(Fixed radians) { return ToFixed(Sin30(Int128{radians.Raw} << (Q - Fixed::FractionBits))); }
Fixed Cos(Fixed radians) { return ToFixed(Sin30((Int128{radians.Raw} << (Q - Fixed::FractionBits)) + HalfPi30)); }
Fixed Atan2(Fixed y, Fixed x) { return ToFixed(Atan2Of(y.Raw, x.Raw)); }
Fixed Atan(Fixed v) { return Atan2(v, Fixed::One()); }

Fixed Acos(Fixed v) {
  int64_t c = To30(Clamp(v, -Fixed::One(), Fixed::One()));
  return ToFixed(Atan2Of(Sqrt30(One30 - Mul30(c, c)), c));
}

Fixed Asin(Fixed v) {
  int64_t s = To30(Clamp(v, -Fixed::One(), Fixed::One()));
  return ToFixed(Atan2Of(s, Sqrt30(One30 - Mul30(s, s))));
}

}  // namespace Sim::FixedMath
