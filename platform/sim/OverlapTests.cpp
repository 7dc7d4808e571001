/*
 * Turns the squared distances of a touch into a hit and orders hits by distance, then entity
 * index, so that equal distances still sort the same way each time.
 */
#include "platform/sim/OverlapTests.h"

namespace Sim::OverlapTests {

int32_t BodyKind(const PhysicsBody3D* body) {
  return !body ? QueryOptions::HitStatic : (body->IsKinematic ? QueryOptions::HitKinematic : QueryOptions::HitDynamic);
}

Hit3D MakeHit(const QueryTouch& touch, Fixed radius) {
  const Fixed distance = FixedMath::Sqrt(touch.SqrDistance);
  if (touch.Shape.Type == Shape3DType::Box)
    return Hit3D{touch.Entity, distance, radius - FixedMath::Sqrt(touch.SqrToBox), {}, {}};
  // With radius 5, a sphere of radius 1 at distance 4 is penetrated by 2.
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
