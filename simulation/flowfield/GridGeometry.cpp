/*
 * Converts world positions to grid cells and back, with x giving the row, z the column and the
 * origin at the middle of the grid.
 */
#include "simulation/flowfield/GridGeometry.h"

#include <algorithm>

namespace Sim::FlowGrid {

namespace {

// floor(v / 2 + half) where v / 2 halves the raw value toward zero, clamped to the grid.
int CellAlong(Fixed v, int half, int last) {
  // For x = -3: -1.5 + 20 = 18.5, so row 18.
  const int64_t cell = (v.Half() + Fixed::FromInt(half)).FloorToInt();
  return static_cast<int>(std::clamp<int64_t>(cell, 0, last));
}

}  // namespace

int RowByPos(FixedVector3 pos) { return CellAlong(pos.X, GridSizeX / 2, GridSizeX_Minus_1); }

int ColumnByPos(FixedVector3 pos) { return CellAlong(pos.Z, GridSizeZ / 2, GridSizeZ_Minus_1); }

int CellIndexByPos(FixedVector3 pos) { return IndexOf(RowByPos(pos), ColumnByPos(pos)); }

CellRange BoxCells(FixedVector3 centre, FixedVector3 extents) {
  // Each corner is clamped separately, so a box wholly off the grid still covers edge cells.
  const FixedVector3 low = centre - extents;
  const FixedVector3 high = centre + extents;
  return {RowByPos(low), RowByPos(high), ColumnByPos(low), ColumnByPos(high)};
}

FixedVector3 CellCentre(int index) {
  // Row 18 gives (18 - 20) * 2 + 1 = -3.
  const int x = (RowOf(index) - GridSizeX / 2) * CellSize + CellSize / 2;
  const int z = (ColumnOf(index) - GridSizeZ / 2) * CellSize + CellSize / 2;
  return FixedVector3::FromInt(x, 0, z);
}

}  // namespace Sim::FlowGrid
