#pragma once
// The sphere overlaps scheduled in one tick. The physics step takes the colliders as they are
// then; each query is answered from that picture when it is first read, and only as far as the
// reader asks (all hits in order, the hits near the centre, a count, the touches unordered), so
// every answer is the one the step would have given. Queries scheduled after the step are
// answered against the colliders at once.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/sim/OverlapTests.h"
#include "platform/sim/QueryGrid.h"

namespace Sim {

class ScheduledQueries {
 public:
  // The first use in a tick forgets the last tick's queries (keeping the room).
  void StartTick(int32_t frameNumber);
  int32_t Tick() const { return tick_; }
  bool Stepped() const { return stepped_; }
  size_t Size() const { return queries_.size(); }

  // Schedules a query and answers its index.
  size_t Add(FixedVector3 centre, Fixed radius, int32_t layerMask, int32_t options,
             std::span<const ColliderEntry> colliders);
  // The physics step.
  void Step(const PhysicsSettings& settings, std::span<const ColliderEntry> colliders);

  std::span<const Hit3D> Hits(size_t index);
  std::span<const Hit3D> HitsWithin(size_t index, Fixed gap);
  size_t Count(size_t index, size_t atMost);
  std::span<const QueryTouch> Touches(size_t index);
  // The touches walked outward (Physics3D::WalkQueryTouches); `now` is the colliders as they
  // are, gathered for the `generation`-th time.
  void Walk(size_t index, FixedVector3 from, std::span<const ColliderEntry> now, uint64_t generation,
            OutwardSearch& search);

 private:
  struct Query {
    FixedVector3 Centre;
    Fixed Radius;
    int32_t LayerMask = 0;
    int32_t Options = 0;
    CellSpan Coarse;
    int32_t Touches = -1;  // index into touches_ once gathered
    int32_t Hits = -1;     // index into hits_ once made
  };

  std::optional<QueryTouch> TouchOf(const Query& q, const ColliderSnapshot& c) const;
  // Calls fn(touch) for each collider the query touches that may come within `near` of its
  // centre (each one that does, and maybe more), until fn answers false.
  template <class Fn>
  void ForEachTouch(const Query& q, Fixed near, Fn fn);
  std::vector<QueryTouch>& GatherTouches(Query& q);
  std::vector<Hit3D>& NewHitList();
  void SortedHits(const Query& q, std::span<const QueryTouch> touches, std::vector<Hit3D>& out) const;

  int32_t tick_ = -1;
  bool stepped_ = false;
  std::vector<Query> queries_;
  QueryGrid grid_;
  // Answer lists, one per answer, reused from tick to tick; spans of earlier answers stay valid.
  std::vector<std::vector<QueryTouch>> touches_;
  size_t touchesUsed_ = 0;
  std::vector<std::vector<Hit3D>> hits_;
  size_t hitsUsed_ = 0;
  // The collider gathering the grid was last rechecked against since the step; 0: none.
  uint64_t recheckedAt_ = 0;
};

}  // namespace Sim
