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
  const Fixed radiusA = ColliderRadius(f, a).value_or(Fixed::Zero());
  const Fixed radiusB = ColliderRadius(f, b).value_or(radiusA);
  const Transform3D* ta = f.Get<Transform3D>(a);
  const Transform3D* tb = f.Get<Transform3D>(b);
  const Fixed centres = ta && tb ? FixedVector3::Distance(ta->Position, tb->Position) : Fixed::Zero();
  return centres - (radiusA + radiusB);
}

}  // namespace Sim
