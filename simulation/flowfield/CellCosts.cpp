/*
 * Keeps a base cell's cost as one number split over a saturating byte and a 16-bit overflow;
 * raising and lowering read the sum, shift it and write both parts back.
 */
#include "simulation/flowfield/CellCosts.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Sim {

namespace {

constexpr int ByteLimit = 255;
constexpr int MaxTrueCost = ByteLimit + std::numeric_limits<uint16_t>::max();

void SetTrueCost(FlowField& grid, int cell, int cost) {
  const int clamped = std::clamp(cost, 0, MaxTrueCost);
  // A cost of 300 is kept as 255 plus 45; lowering it by 100 leaves 200 and 0.
  grid.BaseFlowFields[cell].Cost = static_cast<uint8_t>(std::min(clamped, ByteLimit));
  grid.CostOverflow[cell] = static_cast<uint16_t>(clamped - grid.BaseFlowFields[cell].Cost);
}

}  // namespace

int TrueCost(const FlowField& grid, int cell) { return grid.BaseFlowFields[cell].Cost + grid.CostOverflow[cell]; }

void RaiseCellCost(FlowField& grid, int cell, int amount) { SetTrueCost(grid, cell, TrueCost(grid, cell) + amount); }

void LowerCellCost(FlowField& grid, int cell, int amount) { SetTrueCost(grid, cell, TrueCost(grid, cell) - amount); }

}  // namespace Sim
