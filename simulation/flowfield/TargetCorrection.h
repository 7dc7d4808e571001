#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "simulation/flowfield/GridGeometry.h"
#include "simulation/schema/FlowFieldRecords.h"

namespace Sim {

// Scratch of the blocked-target correction, shared by every request of the process.
struct CorrectionWork {
  std::vector<IndexWithCost> Openlist;  // sorted by Cost, ties first-come first-served
  std::array<bool, FlowGrid::FlowFieldLenght> Visited{};
  std::array<bool, FlowGrid::FlowFieldLenght> Open{};
};

// The passable cell (base cost below MAX_TARGETVALUE) nearest to the start cell, by
// cells' Manhattan distance from it, reached from the blocked target through its
// neighbours. The target itself comes first when it is passable. Every cell is taken
// at most once, so the walk ends; -1 when no cell of the grid is passable.
int16_t CorrectTarget(const FlowField& grid, int start, int target, CorrectionWork& work);

}  // namespace Sim
