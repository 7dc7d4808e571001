/*
 * Answers sphere overlaps against a picture of the colliders taken at the physics step. StartTick
 * empties the tables, Add queues queries, Step builds the grid, and the readers then search it on
 * demand. Full touch and hit lists are made at the first request and kept by index in the query;
 * partial searches read the grid unless a touch list exists. The lists come from pools reused from
 * tick to tick.
 */
#include "platform/sim/ScheduledQueries.h"

#include <algorithm>

#include "platform/sim/Transform3D.h"

namespace Sim {

bool QueryTouch::Before(const QueryTouch& a, const QueryTouch& b) {
  // Different squares can have the same fixed-point root; such a pair is ordered by entity index,
  // just as equal squares are.
  if (a.SqrDistance != b.SqrDistance) {
    const Fixed da = FixedMath::Sqrt(a.SqrDistance), db = FixedMath::Sqrt(b.SqrDistance);
    if (da != db) return da < db;
  }
  return a.Entity.Index < b.Entity.Index;
}

void ScheduledQueries::StartTick(int32_t frameNumber) {
  if (tick_ == frameNumber) return;
  tick_ = frameNumber;
  stepped_ = false;
  queries_.clear();
  touchesUsed_ = 0;
  hitsUsed_ = 0;
  recheckedAt_ = 0;
}

size_t ScheduledQueries::Add(FixedVector3 centre, Fixed radius, int32_t layerMask, int32_t options,
                             std::span<const ColliderEntry> colliders) {
  Query& q = queries_.emplace_back(Query{centre, radius, layerMask, options, {}});
  if (stepped_) {
    // Too late for the step: answered against the colliders as they are, every one of them.
    q.Touches = static_cast<int32_t>(touchesUsed_);
    std::vector<QueryTouch>& touches =
        touchesUsed_ < touches_.size() ? touches_[touchesUsed_] : touches_.emplace_back();
    ++touchesUsed_;
    touches.clear();
    for (const ColliderEntry& c : colliders) {
      if (!OverlapTests::Accepts(c.Collider->Layer, c.Collider->IsTrigger, OverlapTests::BodyKind(c.Body), layerMask,
                                 options))
        continue;
      if (auto touch = OverlapTests::SphereTouch(c.Entity, centre, radius, c.Transform->Position, c.Collider->Shape))
        touches.push_back(*touch);
    }
  }
  return queries_.size() - 1;
}

void ScheduledQueries::Step(const PhysicsSettings& settings, std::span<const ColliderEntry> colliders) {
  if (!queries_.empty()) {
    grid_.Build(settings, colliders);
    // CoarseCells uses the field and cell size that Build has just stored, so this must come after
    // it.
    for (Query& q : queries_) q.Coarse = grid_.CoarseCells(q.Centre, q.Radius);
  }
  stepped_ = true;
  recheckedAt_ = 0;
}

std::optional<QueryTouch> ScheduledQueries::TouchOf(const Query& q, const ColliderSnapshot& c) const {
  if (!OverlapTests::Accepts(c.Layer, c.IsTrigger, c.BodyKind, q.LayerMask, q.Options) || !c.Coarse.Overlaps(q.Coarse))
    return std::nullopt;
  return OverlapTests::SphereTouch(c.Entity, q.Centre, q.Radius, c.Position, c.Shape);
}

// Ends when fn answers false. `near` only narrows the search: a stored list is passed whole, and
// the grid can still yield touches beyond it, so a caller that needs the limit must test each
// touch itself.
template <class Fn>
void ScheduledQueries::ForEachTouch(const Query& q, Fixed near, Fn fn) {
  if (q.Touches >= 0) {
    for (const QueryTouch& touch : touches_[static_cast<size_t>(q.Touches)])
      if (!fn(touch)) return;
    return;
  }
  near = FixedMath::Min(near, q.Radius);
  grid_.ForEachNear(q.Centre, near, q.LayerMask, [&](const ColliderSnapshot& c) {
    // A sphere farther than that along an axis is passed over before the exact test.
    if (c.Shape.Type == Shape3DType::Sphere &&
        OverlapTests::OutsideBounds(q.Centre - c.Position, near + c.Shape.Radius))
      return true;
    const std::optional<QueryTouch> touch = TouchOf(q, c);
    return !touch || fn(*touch);
  });
}

std::vector<QueryTouch>& ScheduledQueries::GatherTouches(Query& q) {
  if (q.Touches < 0) {
    std::vector<QueryTouch>& touches =
        touchesUsed_ < touches_.size() ? touches_[touchesUsed_] : touches_.emplace_back();
    touches.clear();
    // Touches must stay negative during this walk, or ForEachTouch would read the empty list being
    // filled instead of the grid.
    ForEachTouch(q, q.Radius, [&](const QueryTouch& touch) {
      touches.push_back(touch);
      return true;
    });
    q.Touches = static_cast<int32_t>(touchesUsed_++);
  }
  return touches_[static_cast<size_t>(q.Touches)];
}

std::vector<Hit3D>& ScheduledQueries::NewHitList() {
  std::vector<Hit3D>& list = hitsUsed_ < hits_.size() ? hits_[hitsUsed_] : hits_.emplace_back();
  ++hitsUsed_;
  list.clear();
  return list;
}

std::span<const Hit3D> ScheduledQueries::Hits(size_t index) {
  Query& q = queries_[index];
  if (q.Hits < 0) {
    const std::vector<QueryTouch>& touches = GatherTouches(q);
    std::vector<Hit3D>& hits = NewHitList();
    for (const QueryTouch& touch : touches) hits.push_back(OverlapTests::MakeHit(touch, q.Radius));
    std::sort(hits.begin(), hits.end(), OverlapTests::HitBefore);
    q.Hits = static_cast<int32_t>(hitsUsed_ - 1);
  }
  return hits_[static_cast<size_t>(q.Hits)];
}

// The result is not kept in the query: each call takes another list from the pool. Penetration
// still uses the query's full radius, as in Hits.
std::span<const Hit3D> ScheduledQueries::HitsWithin(size_t index, Fixed gap) {
  const Query& q = queries_[index];
  std::vector<Hit3D>& hits = NewHitList();
  // A collider whose surface lies within the gap meets the sphere of the gap, or of no radius.
  ForEachTouch(q, FixedMath::Max(gap, Fixed::Zero()), [&](const QueryTouch& touch) {
    if (OverlapTests::SurfaceWithin(touch, gap)) hits.push_back(OverlapTests::MakeHit(touch, q.Radius));
    return true;
  });
  std::sort(hits.begin(), hits.end(), OverlapTests::HitBefore);
  return hits;
}

size_t ScheduledQueries::Count(size_t index, size_t atMost) {
  const Query& q = queries_[index];
  size_t count = 0;
  // The callback counts before it compares, so zero must not reach it; with atMost 3, the third
  // touch ends the search.
  if (atMost == 0) return 0;
  ForEachTouch(q, q.Radius, [&](const QueryTouch&) { return ++count < atMost; });
  return count;
}

std::span<const QueryTouch> ScheduledQueries::Touches(size_t index) { return GatherTouches(queries_[index]); }

void ScheduledQueries::Walk(size_t index, FixedVector3 from, std::span<const ColliderEntry> now, uint64_t generation,
                            OutwardSearch& search) {
  const Query& q = queries_[index];
  if (q.Touches >= 0) {
    for (const QueryTouch& touch : touches_[static_cast<size_t>(q.Touches)]) search.Visit(touch);
    return;
  }
  // The comparison runs once per generation, not per walk, so a collider moved without a new
  // gathering keeps its old drift.
  if (recheckedAt_ != generation) {
    grid_.Recheck(now);
    recheckedAt_ = generation;
  }
  // A collider not yet walked lies in the picture at least `nearest` from the query centre; the
  // searcher and the collider have come at most these from there since, and the roots of
  // FixedVector3::Distance round down by less than the margin.
  const Fixed margin = Fixed::FromRaw(2048);
  // The sum over the axes is never shorter than the straight distance and needs no root. With the
  // searcher 1 away along x and z and a drift of 0.5, a nearest of 6 leaves a bound of 3.5, less
  // the margin.
  const Fixed slack = OverlapTests::AxesSum(from - q.Centre) + grid_.Drift() + margin;
  // Large and set-aside colliders need no place in this radius: they are visited before Done is
  // first asked.
  const Fixed radius = grid_.RingBound(q.LayerMask) + margin;
  grid_.ForEachOutward(
      q.Centre, q.Radius, q.LayerMask,
      [&](const ColliderSnapshot& c) {
        if (const std::optional<QueryTouch> touch = TouchOf(q, c)) search.Visit(*touch);
      },
      [&](Fixed nearest) {
        return search.Done({nearest - slack, radius});
      });
}

}  // namespace Sim
