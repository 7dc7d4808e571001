#pragma once
// Fixed-point 2D and 3D vectors. Lengths are Sqrt of the fixed-point sum of squares;
// normalising a vector of length 0 gives the zero vector.
#include <cstdint>
#include <limits>

#include "platform/sim/FixedMath.h"

namespace Sim {

struct FixedVector2 {
  Fixed X, Y;

  static constexpr FixedVector2 Zero() { return {}; }
  static constexpr FixedVector2 FromInt(int64_t x, int64_t y) { return {Fixed::FromInt(x), Fixed::FromInt(y)}; }

  constexpr FixedVector2 operator+(FixedVector2 o) const { return {X + o.X, Y + o.Y}; }
  constexpr FixedVector2 operator-(FixedVector2 o) const { return {X - o.X, Y - o.Y}; }
  constexpr FixedVector2 operator-() const { return {-X, -Y}; }
  constexpr FixedVector2 operator*(Fixed k) const { return {X * k, Y * k}; }
  constexpr FixedVector2 operator/(Fixed k) const { return {X / k, Y / k}; }
  constexpr FixedVector2& operator+=(FixedVector2 o) { return *this = *this + o; }
  constexpr FixedVector2& operator-=(FixedVector2 o) { return *this = *this - o; }
  constexpr bool operator==(const FixedVector2&) const = default;

  constexpr bool IsZero() const { return X.Raw == 0 && Y.Raw == 0; }
  constexpr Fixed SqrMagnitude() const { return X * X + Y * Y; }
  Fixed Magnitude() const { return FixedMath::Sqrt(SqrMagnitude()); }
  FixedVector2 Normalized() const {
    const Fixed length = Magnitude();
    return length.Raw == 0 ? Zero() : *this / length;
  }

  static constexpr Fixed Dot(FixedVector2 a, FixedVector2 b) { return a.X * b.X + a.Y * b.Y; }
  static Fixed Distance(FixedVector2 a, FixedVector2 b) { return (a - b).Magnitude(); }
  // a + (b - a) * t with t clamped to [0, 1].
  static constexpr FixedVector2 Lerp(FixedVector2 a, FixedVector2 b, Fixed t) {
    Fixed c = FixedMath::Clamp01(t);
    return {a.X + (b.X - a.X) * c, a.Y + (b.Y - a.Y) * c};
  }
  // Unsigned angle in degrees, in [0, 180]; 0 when either vector is zero.
  static Fixed Angle(FixedVector2 a, FixedVector2 b);
};

struct FixedVector3 {
  Fixed X, Y, Z;

  static constexpr FixedVector3 Zero() { return {}; }
  static constexpr FixedVector3 Up() { return {Fixed::Zero(), Fixed::One(), Fixed::Zero()}; }
  static constexpr FixedVector3 Forward() { return {Fixed::Zero(), Fixed::Zero(), Fixed::One()}; }
  static constexpr FixedVector3 Right() { return {Fixed::One(), Fixed::Zero(), Fixed::Zero()}; }
  static constexpr FixedVector3 FromInt(int64_t x, int64_t y, int64_t z) {
    return {Fixed::FromInt(x), Fixed::FromInt(y), Fixed::FromInt(z)};
  }

  constexpr FixedVector3 operator+(FixedVector3 o) const { return {X + o.X, Y + o.Y, Z + o.Z}; }
  constexpr FixedVector3 operator-(FixedVector3 o) const { return {X - o.X, Y - o.Y, Z - o.Z}; }
  constexpr FixedVector3 operator-() const { return {-X, -Y, -Z}; }
  constexpr FixedVector3 operator*(Fixed k) const { return {X * k, Y * k, Z * k}; }
  constexpr FixedVector3 operator/(Fixed k) const { return {X / k, Y / k, Z / k}; }
  constexpr FixedVector3& operator+=(FixedVector3 o) { return *this = *this + o; }
  constexpr FixedVector3& operator-=(FixedVector3 o) { return *this = *this - o; }
  constexpr FixedVector3& operator*=(Fixed k) { return *this = *this * k; }
  constexpr bool operator==(const FixedVector3&) const = default;

  constexpr bool IsZero() const { return X.Raw == 0 && Y.Raw == 0 && Z.Raw == 0; }
  constexpr FixedVector2 XZ() const { return {X, Z}; }
  constexpr Fixed SqrMagnitude() const { return X * X + Y * Y + Z * Z; }
  Fixed Magnitude() const { return FixedMath::Sqrt(SqrMagnitude()); }
  FixedVector3 Normalized() const {
    const Fixed length = Magnitude();
    return length.Raw == 0 ? Zero() : *this / length;
  }
  // The vector scaled to length at most maxLength (unchanged when already shorter).
  FixedVector3 ClampMagnitude(Fixed maxLength) const;

  static constexpr Fixed Dot(FixedVector3 a, FixedVector3 b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
  static constexpr FixedVector3 Cross(FixedVector3 a, FixedVector3 b) {
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
  }
  static Fixed Distance(FixedVector3 a, FixedVector3 b) { return (a - b).Magnitude(); }
  // Distance(a, b) <= reach, without the root. A difference along one axis beyond reach by
  // more than the squares' rounding can make up (512 raw steps) decides at once.
  static bool WithinDistance(FixedVector3 a, FixedVector3 b, Fixed reach) {
    const FixedVector3 d = a - b;
    constexpr int64_t Slack = 512;
    if (reach.Raw >= 0 && reach.Raw < std::numeric_limits<int64_t>::max() - Slack) {
      const int64_t limit = reach.Raw + Slack;
      for (Fixed axis : {d.X, d.Y, d.Z})
        if (axis.Raw > limit || axis.Raw < -limit) return false;
    }
    return FixedMath::SqrtAtMost(d.SqrMagnitude(), reach);
  }
  // a + (b - a) * t with t clamped to [0, 1].
  static constexpr FixedVector3 Lerp(FixedVector3 a, FixedVector3 b, Fixed t) {
    Fixed c = FixedMath::Clamp01(t);
    return {a.X + (b.X - a.X) * c, a.Y + (b.Y - a.Y) * c, a.Z + (b.Z - a.Z) * c};
  }
  // Unsigned angle in degrees, in [0, 180]; 0 when either vector is zero.
  static Fixed Angle(FixedVector3 a, FixedVector3 b);
};

}  // namespace Sim
