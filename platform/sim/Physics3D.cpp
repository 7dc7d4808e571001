/*
 * Answers sphere, box and ray queries over the frame's colliders and moves its bodies. Immediate
 * queries walk the cached collider list, filter by layer and body kind, then test the shape.
 * Scheduled sphere queries go into the frame's queue and are read back by handle, which works once
 * the queue has been stepped and while the frame number stays the same. The update steps that
 * queue before it moves the bodies.
 */
#include "platform/sim/Physics3D.h"

#include <algorithm>

#include "platform/sim/Frame.h"
#include "platform/sim/OverlapTests.h"
#include "platform/sim/Transform3D.h"

namespace Sim {
namespace {

using OverlapTests::ClosestPointOnBox;
using OverlapTests::HitBefore;
using OverlapTests::OutsideBounds;

bool Accepts(const PhysicsCollider3D& collider, const PhysicsBody3D* body, int32_t layerMask, int32_t options) {
  return OverlapTests::Accepts(collider.Layer, collider.IsTrigger, OverlapTests::BodyKind(body), layerMask, options);
}

// Index + 1 has to fit the low 16 bits of a handle; one query more would spill into the frame tag.
constexpr int32_t MaxQueriesPerTick = 0xFFFF;
// Fifteen bits, so that the tag shifted up by 16 leaves the sign bit clear and handles stay
// positive.
constexpr int32_t TagMask = 0x7FFF;

// Packs the frame tag above index + 1: frame 3 with index 0 gives 0x30001. The + 1 keeps the
// handle above zero even when the tag is 0.
int32_t MakeHandle(int32_t frameNumber, size_t index) {
  return ((frameNumber & TagMask) << 16) | static_cast<int32_t>(index + 1);
}

// A box query (centre, half sizes, axes) against one collider, by separating axes.
struct QueryBox {
  FixedVector3 Centre;
  FixedVector3 Extents;
  // The box's own right, up and forward in world space, in the order of Extents X, Y and Z.
  FixedVector3 Axes[3];
};

// Half the length of a box's shadow on the direction l.
Fixed Projection(FixedVector3 l, const FixedVector3 axes[3], FixedVector3 extents) {
  // The absolute values pick the corner farthest along l. The result scales with the length of l,
  // so it compares with other projections on the same l even when l is not a unit vector.
  return extents.X * FixedMath::Abs(FixedVector3::Dot(l, axes[0])) +
         extents.Y * FixedMath::Abs(FixedVector3::Dot(l, axes[1])) +
         extents.Z * FixedMath::Abs(FixedVector3::Dot(l, axes[2]));
}

// Colliders are taken as aligned to the world axes; only the query box is turned.
std::optional<Hit3D> OverlapWithBox(EntityHandle e, const QueryBox& box, FixedVector3 position, const Shape3D& shape) {
  const Fixed distance = FixedVector3::Distance(box.Centre, position);
  FixedVector3 t = position - box.Centre;
  if (shape.Type == Shape3DType::Sphere) {
    // The sphere's centre in the box's own axes, where the box is aligned and centred on zero and
    // the nearest point is a plain clamp. A centre inside the box gives d = 0 and so a penetration
    // of the full radius.
    FixedVector3 local{FixedVector3::Dot(t, box.Axes[0]), FixedVector3::Dot(t, box.Axes[1]),
                       FixedVector3::Dot(t, box.Axes[2])};
    FixedVector3 d = local - ClosestPointOnBox(local, FixedVector3::Zero(), box.Extents);
    if (OutsideBounds(d, shape.Radius) || !FixedMath::SqrtAtMost(d.SqrMagnitude(), shape.Radius)) return std::nullopt;
    return Hit3D{e, distance, shape.Radius - d.Magnitude(), {}, {}};
  }
  if (shape.Type != Shape3DType::Box) return std::nullopt;
  const FixedVector3 world[3] = {FixedVector3::Right(), FixedVector3::Up(), FixedVector3::Forward()};
  const Fixed slack = Fixed::FromRaw(16);  // rounding of the turned axes
  Fixed penetration = Fixed::Max();
  // Answers true when l separates the boxes, which settles the test. The slack makes near contact
  // count as touching; it is taken off again for the depth, which can therefore fall slightly
  // below zero and is clamped at the end.
  auto separated = [&](FixedVector3 l, bool faceAxis) {
    Fixed overlap = Projection(l, box.Axes, box.Extents) + Projection(l, world, shape.Extents) + slack -
                    FixedMath::Abs(FixedVector3::Dot(t, l));
    if (overlap.Raw < 0) return true;
    if (faceAxis) penetration = FixedMath::Min(penetration, overlap - slack);
    return false;
  };
  for (const FixedVector3& a : box.Axes)
    if (separated(a, true)) return std::nullopt;
  for (const FixedVector3& b : world)
    if (separated(b, true)) return std::nullopt;
  // Edge against edge: these nine axes can only reject. A cross product is shorter than a unit
  // vector unless the edges are perpendicular, so its overlap is no depth. For parallel edges it
  // is about zero, and the slack keeps it from separating.
  for (const FixedVector3& a : box.Axes)
    for (const FixedVector3& b : world)
      if (separated(FixedVector3::Cross(a, b), false)) return std::nullopt;
  return Hit3D{e, distance, FixedMath::Max(penetration, Fixed::Zero()), {}, {}};
}

// Solves t * t + 2 * b * t + cc = 0 for a unit direction d. With the origin 5 in front of the
// centre and radius 1, b = -5, cc = 24 and disc = 1, so the ray enters at t = 4.
std::optional<Hit3D> RaySphere(EntityHandle e, FixedVector3 o, FixedVector3 d, Fixed maxDistance, FixedVector3 c,
                               Fixed r) {
  FixedVector3 m = o - c;
  Fixed b = FixedVector3::Dot(m, d);
  Fixed cc = FixedVector3::Dot(m, m) - r * r;
  // The origin is outside and the ray points away from the centre.
  if (cc.Raw > 0 && b.Raw > 0) return std::nullopt;
  Fixed disc = b * b - cc;
  if (disc.Raw < 0) return std::nullopt;
  // From inside the sphere the entry lies behind the origin, so the hit is moved to t = 0.
  Fixed t = FixedMath::Max(Fixed::Zero(), -b - FixedMath::Sqrt(disc));
  if (t > maxDistance) return std::nullopt;
  FixedVector3 point = o + d * t;
  // Starting inside, the point may be the centre itself, which has no outward direction, so the
  // normal faces back along the ray.
  FixedVector3 normal = cc.Raw <= 0 ? -d : (point - c).Normalized();
  return Hit3D{e, t, {}, point, normal};
}

// Narrows the range of t in which the ray is between both faces on every axis. From x = -5 towards
// +X, a box at zero with half size 1 gives 4 to 6: a hit at t = 4 with normal -X.
std::optional<Hit3D> RayBox(EntityHandle e, FixedVector3 o, FixedVector3 d, Fixed maxDistance, FixedVector3 c,
                            FixedVector3 ext) {
  Fixed tMin = Fixed::Min(), tMax = Fixed::Max();
  int axisOfMin = -1;
  const Fixed origin[3] = {o.X, o.Y, o.Z}, dir[3] = {d.X, d.Y, d.Z};
  const Fixed lo[3] = {c.X - ext.X, c.Y - ext.Y, c.Z - ext.Z}, hi[3] = {c.X + ext.X, c.Y + ext.Y, c.Z + ext.Z};
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to these faces cannot be divided by its direction: it misses when it starts
    // outside them, and otherwise this axis sets no limit.
    if (dir[axis].Raw == 0) {
      if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) return std::nullopt;
      continue;
    }
    Fixed t1 = (lo[axis] - origin[axis]) / dir[axis], t2 = (hi[axis] - origin[axis]) / dir[axis];
    // A negative direction meets the high face first.
    if (t1 > t2) std::swap(t1, t2);
    // The strict comparison leaves the normal to the lower axis when two faces are entered at
    // once.
    if (t1 > tMin) {
      tMin = t1;
      axisOfMin = axis;
    }
    tMax = FixedMath::Min(tMax, t2);
    if (tMin > tMax) return std::nullopt;
  }
  // The whole box lies behind the origin.
  if (tMax.Raw < 0) return std::nullopt;
  // The origin is already within the box, so the hit is at t = 0 with the normal facing back along
  // the ray.
  bool inside = tMin.Raw <= 0;
  Fixed t = inside ? Fixed::Zero() : tMin;
  if (t > maxDistance) return std::nullopt;
  FixedVector3 normal = -d;
  if (!inside && axisOfMin >= 0) {
    Fixed n[3] = {};
    n[axisOfMin] = dir[axisOfMin].Raw > 0 ? -Fixed::One() : Fixed::One();
    normal = {n[0], n[1], n[2]};
  }
  return Hit3D{e, t, {}, o + d * t, normal};
}

// Every collider's hit, in order.
std::vector<Hit3D> OverlapAll(std::span<const ColliderEntry> colliders, FixedVector3 centre, Fixed radius,
                              int32_t layerMask, int32_t options) {
  std::vector<Hit3D> hits;
  for (const ColliderEntry& c : colliders) {
    if (!Accepts(*c.Collider, c.Body, layerMask, options)) continue;
    if (auto touch = OverlapTests::SphereTouch(c.Entity, centre, radius, c.Transform->Position, c.Collider->Shape))
      hits.push_back(OverlapTests::MakeHit(*touch, radius));
  }
  std::sort(hits.begin(), hits.end(), OverlapTests::HitBefore);
  return hits;
}

}  // namespace

// Colliders of the frame in ascending entity index (see ColliderList).
std::span<const ColliderEntry> Physics3D::Colliders(Frame& f) {
  ColliderList& list = f.colliders_;
  if (!list.Valid) {
    list.Entries.clear();
    // Entries point at the components, so a moved transform is seen without a rebuild. An entity
    // without a body gets a null one and counts as static.
    for (auto [e, transform, collider] : f.Filter<Transform3D, PhysicsCollider3D>())
      list.Entries.push_back({e, transform, collider, f.Get<PhysicsBody3D>(e)});
    list.Valid = true;
    ++list.Generation;
  }
  return list.Entries;
}

int32_t Physics3D::AddOverlapSphere(FixedVector3 centre, Fixed radius, int32_t layerMask, int32_t options) {
  ScheduledQueries& queries = f_.queries_;
  queries.StartTick(f_.Number);
  if (static_cast<int32_t>(queries.Size()) >= MaxQueriesPerTick) return NoQuery;
  // Before the step the colliders are not needed yet, as the update hands them over then; a query
  // added after it must bring them along.
  const size_t index = queries.Add(centre, radius, layerMask, options,
                                   queries.Stepped() ? Colliders(f_) : std::span<const ColliderEntry>{});
  return MakeHandle(f_.Number, index);
}

// Maps a handle to its index if it carries this frame's tag and the queries have been stepped. In
// frame 3, 0x30001 gives index 0.
std::optional<size_t> Physics3D::AnsweredQuery(int32_t handle) const {
  const ScheduledQueries& queries = f_.queries_;
  if (handle <= 0 || queries.Tick() != f_.Number || !queries.Stepped() || (handle >> 16) != (f_.Number & TagMask))
    return std::nullopt;
  // Low bits of zero wrap to the largest size_t, which the size check then rejects.
  const size_t index = static_cast<size_t>(handle & 0xFFFF) - 1;
  if (index >= queries.Size()) return std::nullopt;
  return index;
}

std::span<const Hit3D> Physics3D::GetQueryHits(int32_t handle) const {
  const std::optional<size_t> index = AnsweredQuery(handle);
  // A handle without an answer reads the same as a query that hit nothing; the other getters keep
  // to this too.
  return index ? f_.queries_.Hits(*index) : std::span<const Hit3D>{};
}

std::span<const Hit3D> Physics3D::GetQueryHitsWithin(int32_t handle, Fixed gap) const {
  const std::optional<size_t> index = AnsweredQuery(handle);
  return index ? f_.queries_.HitsWithin(*index, gap) : std::span<const Hit3D>{};
}

size_t Physics3D::CountQueryHits(int32_t handle, size_t atMost) const {
  const std::optional<size_t> index = AnsweredQuery(handle);
  return index ? f_.queries_.Count(*index, atMost) : 0;
}

std::span<const QueryTouch> Physics3D::GetQueryTouches(int32_t handle) const {
  const std::optional<size_t> index = AnsweredQuery(handle);
  return index ? f_.queries_.Touches(*index) : std::span<const QueryTouch>{};
}

void Physics3D::WalkQueryTouches(int32_t handle, FixedVector3 from, OutwardSearch& search) const {
  const std::optional<size_t> index = AnsweredQuery(handle);
  if (!index) return;
  // Fetched before Generation is read, because a rebuild raises that number.
  const std::span<const ColliderEntry> now = Colliders(f_);
  f_.queries_.Walk(*index, from, now, f_.colliders_.Generation, search);
}

std::vector<Hit3D> Physics3D::OverlapSphere(FixedVector3 centre, Fixed radius, int32_t layerMask,
                                            int32_t options) const {
  return OverlapAll(Colliders(f_), centre, radius, layerMask, options);
}

// Looks the entity's components up directly, without building the collider list.
bool Physics3D::Touches(EntityHandle e, FixedVector3 centre, Fixed radius, int32_t layerMask, int32_t options) const {
  const Transform3D* transform = f_.Get<Transform3D>(e);
  const PhysicsCollider3D* collider = f_.Get<PhysicsCollider3D>(e);
  if (!transform || !collider || !Accepts(*collider, f_.Get<PhysicsBody3D>(e), layerMask, options)) return false;
  return OverlapTests::SphereTouch(e, centre, radius, transform->Position, collider->Shape).has_value();
}

std::vector<Hit3D> Physics3D::OverlapBox(FixedVector3 centre, FixedVector3 extents, FixedQuaternion rotation,
                                         int32_t layerMask, int32_t options) const {
  QueryBox box{centre, extents, {rotation.Right(), rotation.Up(), rotation.Forward()}};
  std::vector<Hit3D> hits;
  for (const ColliderEntry& c : Colliders(f_)) {
    if (!Accepts(*c.Collider, c.Body, layerMask, options)) continue;
    if (auto hit = OverlapWithBox(c.Entity, box, c.Transform->Position, c.Collider->Shape)) hits.push_back(*hit);
  }
  std::sort(hits.begin(), hits.end(), HitBefore);
  return hits;
}

std::optional<Hit3D> Physics3D::Raycast(FixedVector3 origin, FixedVector3 direction, Fixed distance, int32_t layerMask,
                                        int32_t options) const {
  // With a unit direction, t is a length and can be compared with the distance. A zero direction
  // has no hit.
  FixedVector3 d = direction.Normalized();
  if (d.IsZero()) return std::nullopt;
  std::optional<Hit3D> nearest;
  for (const ColliderEntry& c : Colliders(f_)) {
    if (!Accepts(*c.Collider, c.Body, layerMask, options)) continue;
    const Shape3D& shape = c.Collider->Shape;
    const FixedVector3 position = c.Transform->Position;
    std::optional<Hit3D> hit;
    if (shape.Type == Shape3DType::Sphere) hit = RaySphere(c.Entity, origin, d, distance, position, shape.Radius);
    if (shape.Type == Shape3DType::Box) hit = RayBox(c.Entity, origin, d, distance, position, shape.Extents);
    // Equal distances go to the lower entity index. Other shapes leave the hit empty.
    if (hit && (!nearest || HitBefore(*hit, *nearest))) nearest = hit;
  }
  return nearest;
}

void PhysicsSystem3D::Update(Frame& f) {
  ScheduledQueries& queries = f.queries_;
  queries.StartTick(f.Number);
  // Without queries the collider list is not built for the step.
  queries.Step(f.Globals().Physics, queries.Size() > 0 ? Physics3D::Colliders(f) : std::span<const ColliderEntry>{});

  const Fixed dt = f.DeltaTime();
  const FixedVector3 gravity = f.Globals().Physics.Gravity;
  for (auto [e, transform, body] : f.Filter<Transform3D, PhysicsBody3D>()) {
    if (!body->IsKinematic) {
      // Gravity is not scaled by InverseMass, so a body with an inverse mass of 0 ignores forces
      // but still falls.
      body->Velocity += (body->Force * body->InverseMass + gravity) * dt;
      // With a step of 0.05, a drag of 2 keeps 0.9 of the velocity. A drag of 100 would give -4;
      // the clamp makes that a stop, not a reversal.
      body->Velocity *= FixedMath::Clamp01(Fixed::One() - body->Drag * dt);
    }
    // Forces last for one update. Kinematic bodies are cleared too, so none is left over if they
    // turn dynamic.
    body->Force = FixedVector3::Zero();
    // Uses the velocity just updated; kinematic bodies move by theirs unchanged.
    transform->Position += body->Velocity * dt;
  }
}

}  // namespace Sim
