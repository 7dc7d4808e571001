/*
 * Measures the gap between two entities' edges from their transforms and collider radii. The
 * handle form reads each entity into an Extent and passes both on, while searches keep one Extent
 * and reuse it. RealDistance and RealDistanceAtMost must apply the same fallbacks for missing
 * parts, or a search would discard candidates that the exact distance ranks as nearest.
 */
#include "simulation/combat/attack/MyMathUtility.h"

#include <optional>

#include "platform/sim/Frame.h"
#include "platform/sim/PhysicsComponents.h"
#include "platform/sim/Transform3D.h"

namespace Sim {
namespace {

// The collider's radius, or none when the entity has no collider of a known shape.
std::optional<Fixed> ColliderRadius(Frame& f, EntityHandle e) {
  const PhysicsCollider3D* collider = f.Get<PhysicsCollider3D>(e);
  if (!collider) return std::nullopt;
  switch (collider->Shape.Type) {
    case Shape3DType::Sphere:
      return collider->Shape.Radius;
    case Shape3DType::Box:
      return collider->Shape.Extents.Z;
    default:
      return std::nullopt;
  }
}

}  // namespace

Fixed MyMathUtility::RealDistance(Frame& f, EntityHandle a, EntityHandle b) {
  return RealDistance(ExtentOf(f, a), ExtentOf(f, b));
}

MyMathUtility::Extent MyMathUtility::ExtentOf(Frame& f, EntityHandle e) {
  // The Extent keeps a pointer to the live transform, so it is usable only while that component
  // stays in place.
  return {f.Get<Transform3D>(e), ColliderRadius(f, e)};
}

Fixed MyMathUtility::RealDistance(const Extent& a, const Extent& b) {
  const Fixed radiusA = a.Radius.value_or(Fixed::Zero());
  // With centres 5 apart, a radius of 1 for a and no collider on b, the result is 5 - (1 + 1) = 3.
  const Fixed radiusB = b.Radius.value_or(radiusA);
  const Fixed centres =
      a.Transform && b.Transform ? FixedVector3::Distance(a.Transform->Position, b.Transform->Position) : Fixed::Zero();
  return centres - (radiusA + radiusB);
}

bool MyMathUtility::RealDistanceAtMost(const Extent& a, const Extent& b, Fixed limit) {
  const Fixed radiusA = a.Radius.value_or(Fixed::Zero());
  const Fixed radii = radiusA + b.Radius.value_or(radiusA);
  // A missing transform counts as a centre distance of 0, as in RealDistance.
  if (!a.Transform || !b.Transform) return Fixed::Zero() - radii <= limit;
  return FixedVector3::WithinDistance(a.Transform->Position, b.Transform->Position, limit + radii);
}

}  // namespace Sim
