#pragma once
// The small 3D physics layer: sphere overlap queries and raycasts against colliders, and the
// physics step that answers scheduled queries and moves bodies.
//
// Hits come in a fixed order: distance (from the query centre to the collider's position, or
// along the ray), then entity index. Penetration is defined once: query radius + collider
// radius - centre distance (for a box: query radius - distance from the centre to the box).
//
// Scheduled queries get a handle that is valid in the tick that scheduled them only. Real handles
// are always positive; NoQuery (0, the value of a zeroed field) is never a real handle, and a
// handle of an earlier tick, or NoQuery, answers no hits.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/sim/EntityHandle.h"
#include "platform/sim/FixedQuaternion.h"
#include "platform/sim/PhysicsComponents.h"
#include "platform/sim/Systems.h"

namespace Sim {

inline constexpr int32_t NoQuery = 0;

// Which colliders a query may hit (a collider without a body is static).
namespace QueryOptions {
inline constexpr int32_t HitStatic = 1;
inline constexpr int32_t HitKinematic = 2;
inline constexpr int32_t HitDynamic = 4;
inline constexpr int32_t HitTriggers = 8;
inline constexpr int32_t HitAll = 15;
inline constexpr int32_t ComputeDetailedInfo = 16;  // hits always carry their details here
}  // namespace QueryOptions

struct Hit3D {
  EntityHandle Entity;
  Fixed Distance;       // overlap: centre distance; ray: distance along the ray
  Fixed Penetration;    // overlap only
  FixedVector3 Point;   // ray only: where the ray enters the collider
  FixedVector3 Normal;  // ray only
};

// A collider a scheduled query touches, before its hit is made: for searches that rank the
// touched colliders their own way and need the root of few of them.
struct QueryTouch {
  EntityHandle Entity;
  Fixed SqrDistance;  // from the query centre to the collider's position, squared
  Fixed SqrToBox;     // box: from the query centre to the box, squared
  Shape3D Shape;

  // Whether a's hit comes before b's among the query's hits (distance, then entity index).
  static bool Before(const QueryTouch& a, const QueryTouch& b);
};

// Physics settings of the frame (globals): gravity and the broad-phase grid over the battlefield.
struct PhysicsSettings {
  FixedVector3 Gravity;
  FixedVector2 GridMin = FixedVector2::FromInt(-40, -48);  // x, z of the battlefield's corner
  int32_t GridCellSize = 4;
  int32_t GridColumns = 20;  // along x
  int32_t GridRows = 24;     // along z
  bool operator==(const PhysicsSettings&) const = default;
};

class Frame;
struct Transform3D;

// The frame's colliders in ascending entity index, gathered on first use after a change of
// which entities have a transform, collider or body; queries read positions through the
// transform, so moves need no new gathering. A frame copy starts without it: its components
// live elsewhere.
struct ColliderEntry {
  EntityHandle Entity;
  const Transform3D* Transform;
  const PhysicsCollider3D* Collider;
  const PhysicsBody3D* Body;
};
class ColliderList {
 public:
  ColliderList() = default;
  ColliderList(const ColliderList& o) : Generation(o.Generation + 1) {}
  ColliderList& operator=(const ColliderList& o) {
    Valid = false;
    Generation = std::max(Generation, o.Generation) + 1;
    return *this;
  }

  std::vector<ColliderEntry> Entries;
  bool Valid = false;
  uint64_t Generation = 0;  // counts the gatherings; a copy counts on from the original
};

// What a walk over a scheduled query's touches, the nearer first, asks of its caller: Visit
// sees each touch once, and Done, asked between steps, may end the walk.
class OutwardSearch {
 public:
  // Every touch not yet visited stands now at least Centres from the walk's point, centre to
  // centre as FixedVector3::Distance measures it, and its collider is a sphere or box whose
  // radius and half sizes are at most Radius.
  struct Bound {
    Fixed Centres;
    Fixed Radius;
  };
  virtual void Visit(const QueryTouch& touch) = 0;
  virtual bool Done(const Bound& bound) = 0;

 protected:
  ~OutwardSearch() = default;
};

// Physics access of one frame (f.Physics()).
class Physics3D {
 public:
  explicit Physics3D(Frame& f) : f_(f) {}

  // Schedules a sphere overlap for this tick's physics step; answers its handle (NoQuery when
  // the tick's query table is full).
  int32_t AddOverlapSphere(FixedVector3 centre, Fixed radius, int32_t layerMask,
                           int32_t options = QueryOptions::HitAll);
  // Hits of a scheduled query after the physics step of its tick; empty for NoQuery, a stale or unknown handle.
  // The span stays valid for the rest of the tick.
  std::span<const Hit3D> GetQueryHits(int32_t handle) const;
  // The leading hits of GetQueryHits whose collider surface lies within `gap` of the centre
  // (the query radius minus the penetration is at most `gap`), found without the others.
  std::span<const Hit3D> GetQueryHitsWithin(int32_t handle, Fixed gap) const;
  // How many hits GetQueryHits has, counting no further than `atMost`.
  size_t CountQueryHits(int32_t handle, size_t atMost) const;
  // The colliders of GetQueryHits in no particular order (QueryTouch::Before gives it).
  std::span<const QueryTouch> GetQueryTouches(int32_t handle) const;
  // Walks the touches of GetQueryTouches outward from `from` (where the searcher stands now),
  // so that a search for the nearest by where the colliders stand now can end early. Exact while
  // only the physics step moves colliders that exist: code that moves one mid-tick (a teleport,
  // a knockback) must have the colliders gathered again (ColliderList::Valid), or the walk can miss it.
  void WalkQueryTouches(int32_t handle, FixedVector3 from, OutwardSearch& search) const;

  // Runs a sphere overlap at once.
  std::vector<Hit3D> OverlapSphere(FixedVector3 centre, Fixed radius, int32_t layerMask,
                                   int32_t options = QueryOptions::HitAll) const;
  // Whether the entity would be a hit of OverlapSphere with these arguments (a search that
  // only cares about a few known entities need not gather every hit).
  bool Touches(EntityHandle e, FixedVector3 centre, Fixed radius, int32_t layerMask,
               int32_t options = QueryOptions::HitAll) const;
  // Runs a box overlap at once: a box of half sizes `extents` turned by `rotation` about its centre.
  // Hits are ordered like sphere hits; Distance is from the box centre to the collider's position,
  // Penetration how deep the collider reaches into the box (the smallest overlap along a box face).
  std::vector<Hit3D> OverlapBox(FixedVector3 centre, FixedVector3 extents, FixedQuaternion rotation, int32_t layerMask,
                                int32_t options = QueryOptions::HitAll) const;
  // Nearest hit of a ray of the given length (direction normalised here), if any.
  std::optional<Hit3D> Raycast(FixedVector3 origin, FixedVector3 direction, Fixed distance, int32_t layerMask,
                               int32_t options = QueryOptions::HitAll) const;

 private:
  friend class PhysicsSystem3D;
  static std::span<const ColliderEntry> Colliders(Frame& f);
  // The index of a scheduled query answered by this tick's step, if the handle names one.
  std::optional<size_t> AnsweredQuery(int32_t handle) const;

  Frame& f_;
};

// Index 2 of the tick: answers the queries scheduled so far this tick, then moves the bodies
// (velocity += (force / mass + gravity) * dt, drag, position += velocity * dt; forces cleared).
class PhysicsSystem3D : public TickSystem {
 public:
  void Update(Frame& f) override;
};

// Index 0 of the tick. Nothing is culled: the local runner computes every entity every tick,
// so the step is empty; it keeps its place (and its index) in the system list.
class CullingSystem3D : public TickSystem {
 public:
  void Update(Frame&) override {}
};

// Index 3 of the tick. Templates are instantiated at once by Frame::Create, so nothing is
// left for this step; it keeps its place (and its index) in the system list.
class EntityPrototypeSystem : public TickSystem {
 public:
  void Update(Frame&) override {}
};

}  // namespace Sim
