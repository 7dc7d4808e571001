/*
 * Answers a repeated search from a ring of kept results, matched on the target and the grid's
 * whole cost map, and runs SearchFlowField only on a miss.
 */
#include "simulation/flowfield/SearchCache.h"

#include <algorithm>

namespace Sim {

bool SearchCache::Search(const FlowField& grid, int16_t target, FlowFieldPathFinderComp& mover, SearchWork& work) {
  std::transform(grid.BaseFlowFields.begin(), grid.BaseFlowFields.end(), probe_.begin(),
                 [](const Cell& cell) { return cell.Cost; });
  FlowFieldCost& field = mover.Fields;
  for (const Entry& entry : entries_) {
    if (entry.Target != target || entry.BaseCosts != probe_) continue;
    mover.TargetIndex = target;
    field.Cost = entry.Cost;
    field.VectorMove = entry.VectorMove;
    // An unfinished search is kept too, so repeating it reports false again without running.
    return entry.Finished;
  }
  const bool finished = SearchFlowField(grid, target, mover, work);
  Entry& entry = entries_[static_cast<size_t>(next_)];
  // Slots are replaced oldest first: after slot 7, (7 + 1) % 8 = 0.
  next_ = (next_ + 1) % Slots;
  entry.Target = target;
  entry.Finished = finished;
  entry.BaseCosts = probe_;
  entry.Cost = field.Cost;
  entry.VectorMove = field.VectorMove;
  return finished;
}

}  // namespace Sim
