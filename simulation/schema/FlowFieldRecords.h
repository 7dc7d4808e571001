#pragma once
// The flow-field grid, a mover's integrated field and path requests.
#include "simulation/schema/AssetRefs.h"
#include "simulation/schema/Enums.h"
#include "simulation/schema/Record.h"
#include "simulation/schema/Types.h"

namespace Sim {

// The grid: 40 x 48 cells of 2 units, cell index = column + row x 48.
inline constexpr int FlowFieldCellCount = 1920;

#define SIM_FIELDS_Vector2Int(F) \
  F(i16, X, 0)                   \
  F(i16, Y, 1)
// A grid step or offset: X is the row step (towards -x for Top), Y the column step.
struct Vector2Int {
  SIM_RECORD(Vector2Int, 521, SIM_FIELDS_Vector2Int)

  static const Vector2Int Zero, Top, Bot, Left, Right, TopLeft, TopRight, BotLeft, BotRight;

  constexpr bool operator==(const Vector2Int& o) const { return X == o.X && Y == o.Y; }
  constexpr Vector2Int operator+(const Vector2Int& o) const {
    return {static_cast<i16>(X + o.X), static_cast<i16>(Y + o.Y)};
  }
};

inline constexpr Vector2Int Vector2Int::Zero{0, 0};
inline constexpr Vector2Int Vector2Int::Top{-1, 0};
inline constexpr Vector2Int Vector2Int::Bot{1, 0};
inline constexpr Vector2Int Vector2Int::Left{0, -1};
inline constexpr Vector2Int Vector2Int::Right{0, 1};
inline constexpr Vector2Int Vector2Int::TopLeft{-1, -1};
inline constexpr Vector2Int Vector2Int::TopRight{-1, 1};
inline constexpr Vector2Int Vector2Int::BotLeft{1, -1};
inline constexpr Vector2Int Vector2Int::BotRight{1, 1};

#define SIM_FIELDS_Cell(F) \
  F(byte, Cost, 0)         \
  F(i16, Collum, 1)        \
  F(i16, Row, 2)           \
  F(FixedVector2, WolrdPos, 3)
// One grid cell: its cost (100 and above is blocked), column, row and centre.
struct Cell {
  SIM_RECORD(Cell, 439, SIM_FIELDS_Cell)
};

using CellArray1920 = std::array<Cell, FlowFieldCellCount>;
using Vector2IntArray1920 = std::array<Vector2Int, FlowFieldCellCount>;

#define SIM_FIELDS_FlowField(F)       \
  F(byte, CellSize, 0)                \
  F(i16, GridSizeX, 1)                \
  F(i16, GridSizeZ, 2)                \
  F(CellArray1920, BaseFlowFields, 3) \
  F(U16Array1920, CostOverflow, 4)
// The base grid, held in the global battle record. CostOverflow keeps the part of
// a cell's raised cost that its byte cannot hold, so lowering gives back exactly what raising added.
struct FlowField {
  SIM_RECORD(FlowField, 449, SIM_FIELDS_FlowField)
};

#define SIM_FIELDS_FlowFieldCost(F)     \
  F(Vector2IntArray1920, VectorMove, 3) \
  F(ByteArray1920, Cost, 0)             \
  F(I16Array4, CellICreaseCost, 1)      \
  F(i16, IndexCellICreaseCost, 2)
// One integrated field: per cell the step towards the target and the integrated cost,
// and the cells this mover holds.
struct FlowFieldCost {
  SIM_RECORD(FlowFieldCost, 457, SIM_FIELDS_FlowFieldCost)
};

#define SIM_FIELDS_FlowFieldPathFinderComp(F) \
  F(i16, TargetIndex, 0)                      \
  F(FlowFieldCost, Fields, 1)
// A mover's private flow field.
struct FlowFieldPathFinderComp {
  SIM_RECORD(FlowFieldPathFinderComp, 601, SIM_FIELDS_FlowFieldPathFinderComp)
};

#define SIM_FIELDS_FlowFieldSteeringComp(F) \
  F(Fixed, SeparationRadius, 3)             \
  F(Fixed, Cohesion, 1)                     \
  F(Fixed, MaxForce, 2)                     \
  F(i32, QueryIndex, 0)
// Steering parameters of a mover and the handle of this tick's neighbour query.
struct FlowFieldSteeringComp {
  SIM_RECORD(FlowFieldSteeringComp, 607, SIM_FIELDS_FlowFieldSteeringComp)
};

#define SIM_FIELDS_CellWithCost(F) \
  F(byte, BestCost, 0)             \
  F(i16, TargetIndex, 1)           \
  F(Vector2Int, MoveVector, 2)     \
  F(Cell, Cell, 3)
// An entry of the search's work grid; hashed, never on the frame.
struct CellWithCost {
  SIM_RECORD(CellWithCost, 443, SIM_FIELDS_CellWithCost)
};

#define SIM_FIELDS_SearchOrder(F) \
  F(EntityHandle, Entity, 0)      \
  F(i16, TargetIndex, 1)
// One queued path request; it lives in the search's queue, outside the frame.
struct SearchOrder {
  SIM_RECORD(SearchOrder, 499, SIM_FIELDS_SearchOrder)
};

// A cell index with an integer cost: an entry of the target correction's open list.
struct IndexWithCost {
  i32 index = 0;
  i32 Cost = 0;

  constexpr IndexWithCost() = default;
  constexpr IndexWithCost(i32 cellIndex, i32 cost) : index(cellIndex), Cost(cost) {}
};

}  // namespace Sim
