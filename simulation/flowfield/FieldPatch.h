#pragma once

#include <array>
#include <cstdint>

#include "simulation/schema/FlowFieldRecords.h"

namespace Sim {

// The up to eight grid neighbours of a cell with the direction from the cell to each.
struct NeighbourList {
  std::array<int16_t, 8> Cells{};
  std::array<WordDir, 8> Dirs{};
  int Count = 0;
};

NeighbourList TakeNeigborCell(int cell);

// Shifts one cell's integrated cost in a mover's field after a held cell changed by
// amount. The target cell (cost 0) keeps 0; a raise saturates at 255; a give-back
// leaves a saturated 255 as it is and never reaches 0, the target's mark.
void ShiftFieldCost(FlowFieldCost& field, int cell, int amount, bool increase);

// Re-points the step of neighbour n (reached from the changed cell in direction dir)
// when it led into the changed cell's side.
void RePathCell(FlowFieldCost& field, int n, WordDir dir);

// Both of the above for every listed neighbour of a changed cell.
void PatchField(FlowFieldCost& field, int cell, const NeighbourList& neighbours, int amount, bool increase);

}  // namespace Sim
