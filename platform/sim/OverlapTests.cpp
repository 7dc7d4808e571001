#include "platform/sim/OverlapTests.h"

namespace Sim::OverlapTests {

int32_t BodyKind(const PhysicsBody3D* body) {
  return !body ? QueryOptions::HitStatic : (body->IsKinematic ? QueryOptions::HitKinematic : QueryOptions::HitDynamic);
}

bool Accepts(int32_t layer, bool isTrigger, int32_t bodyKind, int32_t layerMask, int32_t options) {
  if (layer < 0 || layer > 31 || ((static_cast<uint32_t>(layerMask) >> layer) & 1u) == 0) return false;
  if ((options & bodyKind) == 0) return false;
  return !isTrigger || (options & QueryOptions::HitTriggers) != 0;
}

FixedVector3 ClosestPointOnBox(FixedVector3 p, FixedVector3 centre, FixedVector3 extents) {
  return {FixedMath::Clamp(p.X, centre.X - extents.X, centre.X + extents.X),
          FixedMath::Clamp(p.Y, centre.Y - extents.Y, centre.Y + extents.Y),
          FixedMath::Clamp(p.Z, centre.Z - extents.Z, centre.Z + extents.Z)};
}

std::optional<QueryTouch> SphereTouch(EntityHandle e, FixedVector3 centre, Fixed radius, FixedVector3 position,
                                      const Shape3D& shape) {
  const FixedVector3 d = centre - position;
  if (shape.Type == Shape3DType::Sphere) {
    const Fixed reach = radius + shape.Radius;
    if (OutsideBounds(d, reach)) return std::nullopt;
    const Fixed sqr = d.SqrMagnitude();
    if (!FixedMath::SqrtAtMost(sqr, reach)) return std::nullopt;
    return QueryTouch{e, sqr, {}, shape};
  }
  if (shape.Type == Shape3DType::Box) {
    const FixedVector3 toBox = centre - ClosestPointOnBox(centre, position, shape.Extents);
    if (OutsideBounds(toBox, radius)) return std::nullopt;
    const Fixed sqrToBox = toBox.SqrMagnitude();
    if (!FixedMath::SqrtAtMost(sqrToBox, radius)) return std::nullopt;
    return QueryTouch{e, d.SqrMagnitude(), sqrToBox, shape};
  }
  return std::nullopt;
}

Hit3D MakeHit(const QueryTouch& touch, Fixed radius) {
  const Fixed distance = FixedMath::Sqrt(touch.SqrDistance);
  if (touch.Shape.Type == Shape3DType::Box)
    return Hit3D{touch.Entity, distance, radius - FixedMath::Sqrt(touch.SqrToBox), {}, {}};
  return Hit3D{touch.Entity, distance, (radius + touch.Shape.Radius) - distance, {}, {}};
}

bool SurfaceWithin(const QueryTouch& touch, Fixed gap) {
  if (touch.Shape.Type == Shape3DType::Box) return FixedMath::SqrtAtMost(touch.SqrToBox, gap);
  return FixedMath::SqrtAtMost(touch.SqrDistance, gap + touch.Shape.Radius);
}

bool HitBefore(const Hit3D& a, const Hit3D& b) {
  if (a.Distance != b.Distance) return a.Distance < b.Distance;
  return a.Entity.Index < b.Entity.Index;
}

}  // namespace Sim::OverlapTests
