#pragma once

#include <cstdint>

#include "platform/sim/FixedVector.h"

namespace Sim::FlowGrid {

// The battlefield grid: 40 rows along world x, 48 columns along world z, cells of
// 2 units, centred on the origin. A cell's index is column + row * 48.
inline constexpr int16_t GridSizeX = 40;
inline constexpr int16_t GridSizeZ = 48;
inline constexpr int16_t GridSizeX_Minus_1 = GridSizeX - 1;
inline constexpr int16_t GridSizeZ_Minus_1 = GridSizeZ - 1;
inline constexpr int16_t FlowFieldLenght = GridSizeX * GridSizeZ;
inline constexpr int CellSize = 2;

constexpr int RowOf(int index) { return index / GridSizeZ; }
constexpr int ColumnOf(int index) { return index % GridSizeZ; }
constexpr int IndexOf(int row, int column) { return column + row * GridSizeZ; }
constexpr bool IsCell(int index) { return index >= 0 && index < FlowFieldLenght; }

constexpr bool HasLeft(int index) { return ColumnOf(index) != 0; }
constexpr bool HasRight(int index) { return ColumnOf(index) != GridSizeZ_Minus_1; }
constexpr bool HasTop(int index) { return RowOf(index) != 0; }
constexpr bool HasBot(int index) { return RowOf(index) != GridSizeX_Minus_1; }

// Row and column under a world position; positions off the grid give the nearest edge cell.
int RowByPos(FixedVector3 pos);
int ColumnByPos(FixedVector3 pos);
int CellIndexByPos(FixedVector3 pos);

// The rows and columns under an axis-aligned box on the ground plane (empty when the
// extents are negative); a box of zero extents covers the one cell under its centre.
struct CellRange {
  int FirstRow, LastRow, FirstColumn, LastColumn;
};
CellRange BoxCells(FixedVector3 centre, FixedVector3 extents);

// Centre of a cell on the ground plane (x, 0, z).
FixedVector3 CellCentre(int index);

}  // namespace Sim::FlowGrid
