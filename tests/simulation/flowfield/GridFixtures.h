#pragma once

#include <cstdint>
#include <memory>

#include "simulation/flowfield/GridGeometry.h"
#include "simulation/schema/FlowFieldRecords.h"

namespace Sim::FlowTest {

// A grid as a map would author it: every cell with its row, column and centre.
inline std::unique_ptr<FlowField> MakeGrid(uint8_t cost) {
  auto grid = std::make_unique<FlowField>();
  grid->CellSize = 2;
  grid->GridSizeX = FlowGrid::GridSizeX;
  grid->GridSizeZ = FlowGrid::GridSizeZ;
  for (int i = 0; i < FlowGrid::FlowFieldLenght; ++i) {
    Cell& cell = grid->BaseFlowFields[i];
    cell.Cost = cost;
    cell.Row = static_cast<int16_t>(FlowGrid::RowOf(i));
    cell.Collum = static_cast<int16_t>(FlowGrid::ColumnOf(i));
    const FixedVector3 centre = FlowGrid::CellCentre(i);
    cell.WolrdPos = {centre.X, centre.Z};
  }
  return grid;
}

inline int At(int row, int column) { return FlowGrid::IndexOf(row, column); }

// Zero-cost rows between dear rows, open at alternate ends: the wave keeps finding cheaper
// ways round and gives up. Every `blockedEvery`th cell (none for 0) saturates the wave.
inline void MakeZeroCostSerpentine(FlowField& grid, int blockedEvery) {
  for (int cell = 0; cell < FlowGrid::FlowFieldLenght; ++cell)
    grid.BaseFlowFields[cell].Cost = blockedEvery > 0 && cell % blockedEvery == blockedEvery - 1 ? 255 : 0;
  for (int row = 1; row < FlowGrid::GridSizeX; row += 2) {
    const int gap = (row / 2) % 2 == 0 ? FlowGrid::GridSizeZ_Minus_1 : 0;
    for (int column = 0; column < FlowGrid::GridSizeZ; ++column)
      if (column != gap) grid.BaseFlowFields[At(row, column)].Cost = 5;
  }
}

}  // namespace Sim::FlowTest
