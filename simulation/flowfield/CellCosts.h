#pragma once

#include "simulation/schema/FlowFieldRecords.h"

namespace Sim {

// A base cell's cost is a byte; raises past 255 keep the excess in the grid's
// CostOverflow, so the byte saturates and every lowering gives back exactly what
// its raise added.
int TrueCost(const FlowField& grid, int cell);
void RaiseCellCost(FlowField& grid, int cell, int amount);
// Lowering a cell that was never raised stops at 0.
void LowerCellCost(FlowField& grid, int cell, int amount);

}  // namespace Sim
