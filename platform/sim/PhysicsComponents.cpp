/*
 * Gives the radius of a sphere about a shape's centre that encloses it; None gets zero.
 */
#include "platform/sim/PhysicsComponents.h"

namespace Sim {

Fixed Shape3D::BoundingRadius() const {
  switch (Type) {
    case Shape3DType::Sphere:
      return Radius;
    case Shape3DType::Box:
      return Extents.Magnitude();
    default:
      return Fixed::Zero();
  }
}

}  // namespace Sim
