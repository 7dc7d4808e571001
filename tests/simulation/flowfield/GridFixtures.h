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

}  // namespace Sim::FlowTest
