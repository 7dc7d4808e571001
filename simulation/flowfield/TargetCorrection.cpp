/*
 * Walks outward from a blocked target, always taking the open cell closest to the start, and stops
 * at the first passable one. Openlist holds the waiting cells by cost, while Open and Visited keep
 * a cell from being listed twice. All three are reset before a walk because the work object is
 * reused.
 */
#include "simulation/flowfield/TargetCorrection.h"

#include <algorithm>
#include <cstdlib>

#include "simulation/schema/Constant.h"

namespace Sim {

namespace {

using namespace FlowGrid;

bool IsFreeTarget(const FlowField& grid, int cell) {
  return grid.BaseFlowFields[cell].Cost < Constant::MAX_TARGETVALUE;
}

int Manhattan(int a, int b) { return std::abs(ColumnOf(a) - ColumnOf(b)) + std::abs(RowOf(a) - RowOf(b)); }

void Offer(int cell, int cost, CorrectionWork& work) {
  if (work.Visited[cell] || work.Open[cell]) return;
  const IndexWithCost entry(cell, cost);
  // upper_bound lands behind equal costs: a new 3 offered to 2, 3, 3, 5 goes before the 5, after
  // both older 3s.
  const auto after = std::upper_bound(work.Openlist.begin(), work.Openlist.end(), entry,
                                      [](const IndexWithCost& a, const IndexWithCost& b) { return a.Cost < b.Cost; });
  work.Openlist.insert(after, entry);
  work.Open[cell] = true;
}

}  // namespace

int16_t CorrectTarget(const FlowField& grid, int start, int target, CorrectionWork& work) {
  // The common case stays cheap: callers may request every tick.
  if (IsFreeTarget(grid, target)) return static_cast<int16_t>(target);
  work.Openlist.clear();
  work.Visited.fill(false);
  work.Open.fill(false);
  // The cost 0 has no effect on the order, since the target is alone in the list.
  Offer(target, 0, work);

  while (!work.Openlist.empty()) {
    const int cell = work.Openlist.front().index;
    work.Openlist.erase(work.Openlist.begin());
    work.Open[cell] = false;
    work.Visited[cell] = true;
    if (IsFreeTarget(grid, cell)) return static_cast<int16_t>(cell);
    if (HasLeft(cell)) Offer(cell - 1, Manhattan(cell - 1, start), work);
    if (HasRight(cell)) Offer(cell + 1, Manhattan(cell + 1, start), work);
    if (HasTop(cell)) Offer(cell - GridSizeZ, Manhattan(cell - GridSizeZ, start), work);
    if (HasBot(cell)) Offer(cell + GridSizeZ, Manhattan(cell + GridSizeZ, start), work);
  }
  return -1;
}

}  // namespace Sim
