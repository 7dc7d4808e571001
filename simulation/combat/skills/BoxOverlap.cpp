/*
 * Tests colliders against a turned box by moving each collider's centre into the box's own axes,
 * where the nearest box point is a plain clamp. Those within reach are then sorted.
 */
#include "simulation/combat/skills/BoxOverlap.h"

#include <algorithm>

#include "platform/sim/FixedMath.h"
#include "platform/sim/Frame.h"
#include "platform/sim/Transform3D.h"

namespace Sim {

std::vector<Hit3D> OverlapBox(Frame& f, FixedVector3 centre, FixedVector3 extents, FixedQuaternion rotation, int32_t layerMask) {
  std::vector<Hit3D> hits;
  // The conjugate undoes the rotation only for a unit quaternion.
  const FixedQuaternion toLocal = rotation.Conjugate();
  for (auto [e, transform, collider] : f.Filter<Transform3D, PhysicsCollider3D>()) {
    // The range test keeps the shift within the mask's 32 bits; layer 3 passes when the mask
    // contains 8.
    if (collider->Layer < 0 || collider->Layer > 31 || ((layerMask >> collider->Layer) & 1) == 0) continue;
    const FixedVector3 local = toLocal * (transform->Position - centre);
    // With a half size of 2, a local x of 5 clamps to 2, a gap of 3; a sphere of radius 3 still
    // counts as touching.
    const FixedVector3 closest{FixedMath::Clamp(local.X, -extents.X, extents.X), FixedMath::Clamp(local.Y, -extents.Y, extents.Y),
                               FixedMath::Clamp(local.Z, -extents.Z, extents.Z)};
    // Other shapes count as their bounding sphere.
    const Fixed reach = collider->Shape.Type == Shape3DType::Sphere ? collider->Shape.Radius : collider->Shape.BoundingRadius();
    if ((local - closest).Magnitude() > reach) continue;
    Hit3D hit;
    hit.Entity = e;
    hit.Distance = FixedVector3::Distance(transform->Position, centre);
    hits.push_back(hit);
  }
  // The index breaks distance ties, so the order does not depend on the filter's.
  std::stable_sort(hits.begin(), hits.end(), [](const Hit3D& a, const Hit3D& b) {
    return a.Distance < b.Distance || (a.Distance == b.Distance && a.Entity.Index < b.Entity.Index);
  });
  return hits;
}

}  // namespace Sim
