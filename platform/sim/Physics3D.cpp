#include "platform/sim/Physics3D.h"

#include <algorithm>

#include "platform/sim/Frame.h"
#include "platform/sim/Transform3D.h"

namespace Sim {
namespace {

constexpr int32_t MaxQueriesPerTick = 0xFFFF;
constexpr int32_t TagMask = 0x7FFF;

int32_t MakeHandle(int32_t frameNumber, size_t index) {
  return ((frameNumber & TagMask) << 16) | static_cast<int32_t>(index + 1);
}

bool Accepts(const PhysicsCollider3D& collider, const PhysicsBody3D* body, int32_t layerMask, int32_t options) {
  if (collider.Layer < 0 || collider.Layer > 31 || ((static_cast<uint32_t>(layerMask) >> collider.Layer) & 1u) == 0)
    return false;
  int32_t kind =
      !body ? QueryOptions::HitStatic : (body->IsKinematic ? QueryOptions::HitKinematic : QueryOptions::HitDynamic);
  if ((options & kind) == 0) return false;
  return !collider.IsTrigger || (options & QueryOptions::HitTriggers) != 0;
}

FixedVector3 ClosestPointOnBox(FixedVector3 p, FixedVector3 centre, FixedVector3 extents) {
  return {FixedMath::Clamp(p.X, centre.X - extents.X, centre.X + extents.X),
          FixedMath::Clamp(p.Y, centre.Y - extents.Y, centre.Y + extents.Y),
          FixedMath::Clamp(p.Z, centre.Z - extents.Z, centre.Z + extents.Z)};
}

// Cheap rejection before the exact test (the margin covers the rounding of the squares).
bool OutsideBounds(FixedVector3 d, Fixed reach) {
  const int64_t limit = reach.Raw + 16;
  return FixedMath::Abs(d.X).Raw > limit || FixedMath::Abs(d.Y).Raw > limit || FixedMath::Abs(d.Z).Raw > limit;
}

// The overlap of a query sphere with one collider, if they touch.
std::optional<Hit3D> Overlap(EntityHandle e, FixedVector3 centre, Fixed radius, FixedVector3 position,
                             const Shape3D& shape) {
  if (shape.Type == Shape3DType::Sphere) {
    FixedVector3 d = centre - position;
    Fixed reach = radius + shape.Radius;
    if (OutsideBounds(d, reach) || !FixedMath::SqrtAtMost(d.SqrMagnitude(), reach)) return std::nullopt;
    Fixed distance = d.Magnitude();
    return Hit3D{e, distance, reach - distance, {}, {}};
  }
  if (shape.Type == Shape3DType::Box) {
    FixedVector3 d = centre - ClosestPointOnBox(centre, position, shape.Extents);
    if (OutsideBounds(d, radius) || !FixedMath::SqrtAtMost(d.SqrMagnitude(), radius)) return std::nullopt;
    return Hit3D{e, FixedVector3::Distance(centre, position), radius - d.Magnitude(), {}, {}};
  }
  return std::nullopt;
}

// A box query (centre, half sizes, axes) against one collider, by separating axes.
struct QueryBox {
  FixedVector3 Centre;
  FixedVector3 Extents;
  FixedVector3 Axes[3];
};

// Half the length of a box's shadow on the direction l.
Fixed Projection(FixedVector3 l, const FixedVector3 axes[3], FixedVector3 extents) {
  return extents.X * FixedMath::Abs(FixedVector3::Dot(l, axes[0])) +
         extents.Y * FixedMath::Abs(FixedVector3::Dot(l, axes[1])) +
         extents.Z * FixedMath::Abs(FixedVector3::Dot(l, axes[2]));
}

std::optional<Hit3D> OverlapWithBox(EntityHandle e, const QueryBox& box, FixedVector3 position, const Shape3D& shape) {
  const Fixed distance = FixedVector3::Distance(box.Centre, position);
  FixedVector3 t = position - box.Centre;
  if (shape.Type == Shape3DType::Sphere) {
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
  for (const FixedVector3& a : box.Axes)
    for (const FixedVector3& b : world)
      if (separated(FixedVector3::Cross(a, b), false)) return std::nullopt;
  return Hit3D{e, distance, FixedMath::Max(penetration, Fixed::Zero()), {}, {}};
}

bool HitBefore(const Hit3D& a, const Hit3D& b) {
  if (a.Distance != b.Distance) return a.Distance < b.Distance;
  return a.Entity.Index < b.Entity.Index;
}

std::optional<Hit3D> RaySphere(EntityHandle e, FixedVector3 o, FixedVector3 d, Fixed maxDistance, FixedVector3 c,
                               Fixed r) {
  FixedVector3 m = o - c;
  Fixed b = FixedVector3::Dot(m, d);
  Fixed cc = FixedVector3::Dot(m, m) - r * r;
  if (cc.Raw > 0 && b.Raw > 0) return std::nullopt;
  Fixed disc = b * b - cc;
  if (disc.Raw < 0) return std::nullopt;
  Fixed t = FixedMath::Max(Fixed::Zero(), -b - FixedMath::Sqrt(disc));
  if (t > maxDistance) return std::nullopt;
  FixedVector3 point = o + d * t;
  FixedVector3 normal = cc.Raw <= 0 ? -d : (point - c).Normalized();
  return Hit3D{e, t, {}, point, normal};
}

std::optional<Hit3D> RayBox(EntityHandle e, FixedVector3 o, FixedVector3 d, Fixed maxDistance, FixedVector3 c,
                            FixedVector3 ext) {
  Fixed tMin = Fixed::Min(), tMax = Fixed::Max();
  int axisOfMin = -1;
  const Fixed origin[3] = {o.X, o.Y, o.Z}, dir[3] = {d.X, d.Y, d.Z};
  const Fixed lo[3] = {c.X - ext.X, c.Y - ext.Y, c.Z - ext.Z}, hi[3] = {c.X + ext.X, c.Y + ext.Y, c.Z + ext.Z};
  for (int axis = 0; axis < 3; ++axis) {
    if (dir[axis].Raw == 0) {
      if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) return std::nullopt;
      continue;
    }
    Fixed t1 = (lo[axis] - origin[axis]) / dir[axis], t2 = (hi[axis] - origin[axis]) / dir[axis];
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > tMin) {
      tMin = t1;
      axisOfMin = axis;
    }
    tMax = FixedMath::Min(tMax, t2);
    if (tMin > tMax) return std::nullopt;
  }
  if (tMax.Raw < 0) return std::nullopt;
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

void OverlapInto(std::vector<Hit3D>& hits, std::span<const ColliderEntry> candidates, std::span<const uint32_t> subset,
                 bool whole, FixedVector3 centre, Fixed radius, int32_t layerMask, int32_t options) {
  size_t first = hits.size();
  auto test = [&](const ColliderEntry& c) {
    if (!Accepts(*c.Collider, c.Body, layerMask, options)) return;
    if (auto hit = Overlap(c.Entity, centre, radius, c.Transform->Position, c.Collider->Shape)) hits.push_back(*hit);
  };
  if (whole) {
    for (const ColliderEntry& c : candidates) test(c);
  } else {
    for (uint32_t i : subset) test(candidates[i]);
  }
  std::sort(hits.begin() + static_cast<ptrdiff_t>(first), hits.end(), HitBefore);
}

// Uniform grid over the battlefield; positions outside fall into the edge cells. The cells'
// lists sit end to end in one array (a counting sort), kept with the battle from tick to tick.
class BroadPhaseGrid {
 public:
  void Build(const PhysicsSettings& s, std::span<const ColliderEntry> colliders) {
    columns_ = std::max(1, s.GridColumns);
    rows_ = std::max(1, s.GridRows);
    min_ = s.GridMin;
    cellSize_ = Fixed::FromInt(s.GridCellSize);
    start_.assign(static_cast<size_t>(columns_ * rows_) + 1, 0);
    for (const ColliderEntry& c : colliders)
      ForCells(c.Transform->Position, c.Collider->Shape.BoundingRadius(), [&](size_t cell) { ++start_[cell + 1]; });
    for (size_t cell = 1; cell < start_.size(); ++cell) start_[cell] += start_[cell - 1];
    items_.resize(start_.back());
    fill_.assign(start_.begin(), start_.end() - 1);
    for (uint32_t i = 0; i < colliders.size(); ++i)
      ForCells(colliders[i].Transform->Position, colliders[i].Collider->Shape.BoundingRadius(),
               [&](size_t cell) { items_[fill_[cell]++] = i; });
    seen_.assign(colliders.size(), 0);
    stamp_ = 0;
  }

  // Candidate colliders near a sphere, each once (in no particular order: hits are sorted).
  std::span<const uint32_t> Near(FixedVector3 centre, Fixed radius) {
    near_.clear();
    if (++stamp_ == 0) {
      std::fill(seen_.begin(), seen_.end(), 0);
      stamp_ = 1;
    }
    ForCells(centre, radius, [&](size_t cell) {
      for (uint32_t k = start_[cell]; k < start_[cell + 1]; ++k) {
        const uint32_t i = items_[k];
        if (seen_[i] == stamp_) continue;
        seen_[i] = stamp_;
        near_.push_back(i);
      }
    });
    return near_;
  }

 private:
  int32_t CellOf(Fixed v, Fixed min, int32_t count) const {
    int64_t cell = ((v - min) / cellSize_).FloorToInt();
    return static_cast<int32_t>(std::clamp<int64_t>(cell, 0, count - 1));
  }
  template <class Fn>
  void ForCells(FixedVector3 p, Fixed r, Fn fn) const {
    int32_t x0 = CellOf(p.X - r, min_.X, columns_), x1 = CellOf(p.X + r, min_.X, columns_);
    int32_t z0 = CellOf(p.Z - r, min_.Y, rows_), z1 = CellOf(p.Z + r, min_.Y, rows_);
    for (int32_t z = z0; z <= z1; ++z)
      for (int32_t x = x0; x <= x1; ++x) fn(static_cast<size_t>(z * columns_ + x));
  }

  int32_t columns_ = 1, rows_ = 1;
  FixedVector2 min_;
  Fixed cellSize_;
  std::vector<uint32_t> start_, fill_, items_, seen_, near_;
  uint32_t stamp_ = 0;
};

// The first use of the query table in a tick forgets the last tick's queries (keeping the room).
template <class Table>
void StartTick(Table& table, int32_t frameNumber) {
  if (table.Tag == frameNumber) return;
  table.Tag = frameNumber;
  table.Answered = false;
  table.Queries.clear();
  table.Hits.clear();
  table.LateHits.clear();
}

}  // namespace

// Colliders of the frame in ascending entity index (see ColliderList).
std::span<const ColliderEntry> Physics3D::Colliders(Frame& f) {
  ColliderList& list = f.colliders_;
  if (!list.Valid) {
    list.Entries.clear();
    for (auto [e, transform, collider] : f.Filter<Transform3D, PhysicsCollider3D>())
      list.Entries.push_back({e, transform, collider, f.Get<PhysicsBody3D>(e)});
    list.Valid = true;
  }
  return list.Entries;
}

int32_t Physics3D::AddOverlapSphere(FixedVector3 centre, Fixed radius, int32_t layerMask, int32_t options) {
  auto& table = f_.queries_;
  StartTick(table, f_.Number);
  if (static_cast<int32_t>(table.Queries.size()) >= MaxQueriesPerTick) return NoQuery;
  Frame::ScheduledQuery query{centre, radius, layerMask, options, 0, 0, -1};
  if (table.Answered) {
    // Scheduled after this tick's physics step: answered at once.
    query.LateHits = static_cast<int32_t>(table.LateHits.size());
    OverlapInto(table.LateHits.emplace_back(), Colliders(f_), {}, true, centre, radius, layerMask, options);
  }
  table.Queries.push_back(query);
  return MakeHandle(f_.Number, table.Queries.size() - 1);
}

std::span<const Hit3D> Physics3D::GetQueryHits(int32_t handle) const {
  const auto& table = f_.queries_;
  if (handle <= 0 || table.Tag != f_.Number || !table.Answered || (handle >> 16) != (f_.Number & TagMask)) return {};
  size_t index = static_cast<size_t>(handle & 0xFFFF) - 1;
  if (index >= table.Queries.size()) return {};
  const auto& q = table.Queries[index];
  if (q.LateHits >= 0) return table.LateHits[static_cast<size_t>(q.LateHits)];
  return std::span<const Hit3D>(table.Hits).subspan(q.FirstHit, q.HitCount);
}

std::vector<Hit3D> Physics3D::OverlapSphere(FixedVector3 centre, Fixed radius, int32_t layerMask,
                                            int32_t options) const {
  std::vector<Hit3D> hits;
  OverlapInto(hits, Colliders(f_), {}, true, centre, radius, layerMask, options);
  return hits;
}

bool Physics3D::Touches(EntityHandle e, FixedVector3 centre, Fixed radius, int32_t layerMask, int32_t options) const {
  const Transform3D* transform = f_.Get<Transform3D>(e);
  const PhysicsCollider3D* collider = f_.Get<PhysicsCollider3D>(e);
  if (!transform || !collider || !Accepts(*collider, f_.Get<PhysicsBody3D>(e), layerMask, options)) return false;
  return Overlap(e, centre, radius, transform->Position, collider->Shape).has_value();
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
    if (hit && (!nearest || HitBefore(*hit, *nearest))) nearest = hit;
  }
  return nearest;
}

void PhysicsSystem3D::Update(Frame& f) {
  auto& table = f.queries_;
  StartTick(table, f.Number);
  if (!table.Queries.empty()) {
    const std::span<const ColliderEntry> colliders = Physics3D::Colliders(f);
    BroadPhaseGrid& grid = f.Local<BroadPhaseGrid>();
    grid.Build(f.Globals().Physics, colliders);
    for (auto& q : table.Queries) {
      q.FirstHit = static_cast<uint32_t>(table.Hits.size());
      OverlapInto(table.Hits, colliders, grid.Near(q.Centre, q.Radius), false, q.Centre, q.Radius, q.LayerMask,
                  q.Options);
      q.HitCount = static_cast<uint32_t>(table.Hits.size()) - q.FirstHit;
    }
  }
  table.Answered = true;

  const Fixed dt = f.DeltaTime();
  const FixedVector3 gravity = f.Globals().Physics.Gravity;
  for (auto [e, transform, body] : f.Filter<Transform3D, PhysicsBody3D>()) {
    if (!body->IsKinematic) {
      body->Velocity += (body->Force * body->InverseMass + gravity) * dt;
      body->Velocity *= FixedMath::Clamp01(Fixed::One() - body->Drag * dt);
    }
    body->Force = FixedVector3::Zero();
    transform->Position += body->Velocity * dt;
  }
}

}  // namespace Sim
