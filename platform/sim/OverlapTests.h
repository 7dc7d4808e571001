#pragma once
// The exact tests behind sphere overlaps, shared by the immediate queries and the scheduled
// ones: which colliders a query may hit, whether a sphere touches a collider, and the hit order.
#include <optional>

#include "platform/sim/Physics3D.h"

namespace Sim::OverlapTests {

// The kind of a collider for QueryOptions: static (no body), kinematic or dynamic.
int32_t BodyKind(const PhysicsBody3D* body);
inline bool Accepts(int32_t layer, bool isTrigger, int32_t bodyKind, int32_t layerMask, int32_t options) {
  if (layer < 0 || layer > 31 || ((static_cast<uint32_t>(layerMask) >> layer) & 1u) == 0) return false;
  if ((options & bodyKind) == 0) return false;
  return !isTrigger || (options & QueryOptions::HitTriggers) != 0;
}

// Cheap rejection before the exact test (the margin covers the rounding of the squares).
inline constexpr int64_t BoundsMargin = 16;
inline bool OutsideBounds(FixedVector3 d, Fixed reach) {
  const int64_t limit = reach.Raw + BoundsMargin;
  return FixedMath::Abs(d.X).Raw > limit || FixedMath::Abs(d.Y).Raw > limit || FixedMath::Abs(d.Z).Raw > limit;
}

// The sum of the axes' sizes: no shorter than the vector, without a root.
inline Fixed AxesSum(FixedVector3 v) { return FixedMath::Abs(v.X) + FixedMath::Abs(v.Y) + FixedMath::Abs(v.Z); }

inline FixedVector3 ClosestPointOnBox(FixedVector3 p, FixedVector3 centre, FixedVector3 extents) {
  return {FixedMath::Clamp(p.X, centre.X - extents.X, centre.X + extents.X),
          FixedMath::Clamp(p.Y, centre.Y - extents.Y, centre.Y + extents.Y),
          FixedMath::Clamp(p.Z, centre.Z - extents.Z, centre.Z + extents.Z)};
}

// The touch of a sphere query with one collider, if they touch (inline: queries try it on
// every candidate).
inline std::optional<QueryTouch> SphereTouch(EntityHandle e, FixedVector3 centre, Fixed radius, FixedVector3 position,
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
// The hit of a touch: Distance from the query centre, Penetration as Physics3D.h defines it.
Hit3D MakeHit(const QueryTouch& touch, Fixed radius);
// Whether the touched collider's surface lies within `gap` of the query centre, that is
// whether the query radius minus the hit's penetration is at most `gap`.
bool SurfaceWithin(const QueryTouch& touch, Fixed gap);

bool HitBefore(const Hit3D& a, const Hit3D& b);

}  // namespace Sim::OverlapTests
