#pragma once
// Fixed-point rotation quaternion (x, y, z, w). The default value is the identity.
// Angles of the API are in degrees; Euler rotations apply z, then x, then y (yaw last).
#include "platform/sim/FixedVector.h"

namespace Sim {

struct FixedQuaternion {
  Fixed X, Y, Z, W = Fixed::One();

  static constexpr FixedQuaternion Identity() { return {}; }
  // Rotation of the given degrees about an axis (normalised here).
  static FixedQuaternion AngleAxis(Fixed degrees, FixedVector3 axis);
  // Rotation by Euler angles in degrees: z about the forward axis, then x, then y.
  static FixedQuaternion Euler(FixedVector3 degrees);
  // Rotation whose forward is `forward` and whose up is as close to `up` as possible;
  // the identity for a zero forward.
  static FixedQuaternion LookRotation(FixedVector3 forward, FixedVector3 up = FixedVector3::Up());
  // Angle in degrees between two rotations, in [0, 180].
  static Fixed Angle(FixedQuaternion a, FixedQuaternion b);
  // Spherical interpolation with t clamped to [0, 1].
  static FixedQuaternion Slerp(FixedQuaternion a, FixedQuaternion b, Fixed t);
  // `from` turned towards `to` by at most maxDegrees (reaching `to` exactly when closer).
  static FixedQuaternion RotateTowards(FixedQuaternion from, FixedQuaternion to, Fixed maxDegrees);
  static constexpr Fixed Dot(FixedQuaternion a, FixedQuaternion b) {
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z + a.W * b.W;
  }

  FixedQuaternion operator*(FixedQuaternion o) const;
  FixedVector3 operator*(FixedVector3 v) const;
  constexpr bool operator==(const FixedQuaternion&) const = default;

  constexpr FixedQuaternion Conjugate() const { return {-X, -Y, -Z, W}; }
  FixedQuaternion Normalized() const;
  FixedVector3 Forward() const { return *this * FixedVector3::Forward(); }
  FixedVector3 Up() const { return *this * FixedVector3::Up(); }
  FixedVector3 Right() const { return *this * FixedVector3::Right(); }
};

}  // namespace Sim
