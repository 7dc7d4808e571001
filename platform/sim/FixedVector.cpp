/*
 * Measures angles and limits lengths for the fixed-point vectors; both angle functions feed a
 * cross product length and a dot product to one arctangent helper.
 */
#include "platform/sim/FixedVector.h"

namespace Sim {
namespace {

// Degrees of atan2(|cross|, dot): precise for small and large angles alike.
Fixed AngleDegrees(Fixed crossLength, Fixed dot) { return FixedMath::Atan2(crossLength, dot) * FixedMath::Rad2Deg; }

}  // namespace

Fixed FixedVector2::Angle(FixedVector2 a, FixedVector2 b) {
  if (a.IsZero() || b.IsZero()) return Fixed::Zero();
  // The 2D cross product is signed by turning direction; Abs drops that sign.
  return AngleDegrees(FixedMath::Abs(a.X * b.Y - a.Y * b.X), Dot(a, b));
}

FixedVector3 FixedVector3::ClampMagnitude(Fixed maxLength) const {
  // Comparing squares spares short vectors the root and the division.
  if (SqrMagnitude() <= maxLength * maxLength) return *this;
  return Normalized() * maxLength;
}

Fixed FixedVector3::Angle(FixedVector3 a, FixedVector3 b) {
  if (a.IsZero() || b.IsZero()) return Fixed::Zero();
  return AngleDegrees(Cross(a, b).Magnitude(), Dot(a, b));
}

}  // namespace Sim
