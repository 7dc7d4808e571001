/*
 * Builds, combines and blends rotations held as fixed-point quaternions. Degrees come in, are
 * halved and turned to radians for the sine and cosine, and leave as degrees again. HalfAngle is
 * the shared measure: Angle doubles it, Slerp derives its weights from it, and RotateTowards uses
 * Angle to turn a step in degrees into a fraction for Slerp. Rotating a vector relies on unit
 * length, so Slerp and LookRotation normalise what they compute.
 */
#include "platform/sim/FixedQuaternion.h"

namespace Sim {
namespace {

FixedVector3 Vec(FixedQuaternion q) { return {q.X, q.Y, q.Z}; }

// Half the rotation angle from a to b, in radians, in [0, pi/2].
Fixed HalfAngle(FixedQuaternion a, FixedQuaternion b) {
  // The vector part of this relative turn has length sin(half angle) and W is its cosine. Abs
  // folds q and -q, which are the same rotation, onto the shorter turn.
  FixedQuaternion r = a.Conjugate() * b;
  return FixedMath::Atan2(Vec(r).Magnitude(), FixedMath::Abs(r.W));
}

FixedQuaternion Scaled(FixedQuaternion q, Fixed k) { return {q.X * k, q.Y * k, q.Z * k, q.W * k}; }
FixedQuaternion Sum(FixedQuaternion a, FixedQuaternion b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z, a.W + b.W}; }

}  // namespace

FixedQuaternion FixedQuaternion::operator*(FixedQuaternion o) const {
  return {W * o.X + X * o.W + Y * o.Z - Z * o.Y, W * o.Y - X * o.Z + Y * o.W + Z * o.X,
          W * o.Z + X * o.Y - Y * o.X + Z * o.W, W * o.W - X * o.X - Y * o.Y - Z * o.Z};
}

FixedVector3 FixedQuaternion::operator*(FixedVector3 v) const {
  FixedVector3 u = Vec(*this);
  // Equals q * v * conjugate(q) for a unit q, without two full products. For 90 degrees about y,
  // (0, 0, 1) gives t = (1.41, 0, 0) and the result (1, 0, 0).
  FixedVector3 t = FixedVector3::Cross(u, v) * Fixed::FromInt(2);
  return v + t * W + FixedVector3::Cross(u, t);
}

FixedQuaternion FixedQuaternion::Normalized() const {
  Fixed length = FixedMath::Sqrt(Dot(*this, *this));
  // Also taken when the components are so small that their squares round to zero; it prevents a
  // division by zero.
  if (length.Raw == 0) return Identity();
  return {X / length, Y / length, Z / length, W / length};
}

FixedQuaternion FixedQuaternion::AngleAxis(Fixed degrees, FixedVector3 axis) {
  FixedVector3 n = axis.Normalized();
  if (n.IsZero()) return Identity();
  Fixed half = (degrees * FixedMath::Deg2Rad).Half();
  Fixed s = FixedMath::Sin(half);
  return {n.X * s, n.Y * s, n.Z * s, FixedMath::Cos(half)};
}

FixedQuaternion FixedQuaternion::Euler(FixedVector3 degrees) {
  // The rightmost factor acts on a vector first.
  return AngleAxis(degrees.Y, FixedVector3::Up()) * AngleAxis(degrees.X, FixedVector3::Right()) *
         AngleAxis(degrees.Z, FixedVector3::Forward());
}

FixedQuaternion FixedQuaternion::LookRotation(FixedVector3 forward, FixedVector3 up) {
  FixedVector3 f = forward.Normalized();
  if (f.IsZero()) return Identity();
  FixedVector3 r = FixedVector3::Cross(up, f).Normalized();
  // up is zero or parallel to f, so it gives no sideways direction. Looking straight up yields r =
  // (-1, 0, 0); if f lies along z as well, the x axis serves.
  if (r.IsZero()) r = FixedVector3::Cross(FixedVector3::Forward(), f).Normalized();
  if (r.IsZero()) r = FixedVector3::Right();
  FixedVector3 u = FixedVector3::Cross(f, r);
  // Rotation matrix with columns r, u, f, turned into a quaternion.
  Fixed m00 = r.X, m01 = u.X, m02 = f.X;
  Fixed m10 = r.Y, m11 = u.Y, m12 = f.Y;
  Fixed m20 = r.Z, m21 = u.Z, m22 = f.Z;
  Fixed trace = m00 + m11 + m22;
  const Fixed one = Fixed::One();
  FixedQuaternion q;
  // Each branch divides by four times a component known to be large, which keeps s well away from
  // zero. A half turn about y has the diagonal (-1, 1, -1), so the third branch gets s = 4 and Y =
  // 1.
  if (trace.Raw > 0) {
    Fixed s = FixedMath::Sqrt(trace + one) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, s / 4};
  } else if (m00 > m11 && m00 > m22) {
    Fixed s = FixedMath::Sqrt(one + m00 - m11 - m22) * 2;
    q = {s / 4, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    Fixed s = FixedMath::Sqrt(one + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, s / 4, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    Fixed s = FixedMath::Sqrt(one + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, s / 4, (m10 - m01) / s};
  }
  return q.Normalized();
}

Fixed FixedQuaternion::Angle(FixedQuaternion a, FixedQuaternion b) { return HalfAngle(a, b) * 2 * FixedMath::Rad2Deg; }

FixedQuaternion FixedQuaternion::Slerp(FixedQuaternion a, FixedQuaternion b, Fixed t) {
  t = FixedMath::Clamp01(t);
  // b and -b are the same rotation; the negated one lies nearer to a, so the blend takes the short
  // way.
  if (Dot(a, b).Raw < 0) b = Scaled(b, -Fixed::One());
  Fixed theta = HalfAngle(a, b);
  Fixed sinTheta = FixedMath::Sin(theta);
  // Too close for the sine ratio to be meaningful in 16 fractional bits: interpolate linearly.
  if (sinTheta.Raw < 64) return Sum(Scaled(a, Fixed::One() - t), Scaled(b, t)).Normalized();
  Fixed wa = FixedMath::Sin((Fixed::One() - t) * theta) / sinTheta;
  Fixed wb = FixedMath::Sin(t * theta) / sinTheta;
  return Sum(Scaled(a, wa), Scaled(b, wb)).Normalized();
}

FixedQuaternion FixedQuaternion::RotateTowards(FixedQuaternion from, FixedQuaternion to, Fixed maxDegrees) {
  Fixed angle = Angle(from, to);
  // A zero angle must leave here, before the division. With 90 degrees to go and a limit of 30, t
  // is 1/3; a negative limit gives a negative t, which Slerp clamps to 0.
  if (angle.Raw == 0 || maxDegrees >= angle) return to;
  return Slerp(from, to, maxDegrees / angle);
}

}  // namespace Sim
