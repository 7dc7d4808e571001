#pragma once
// Turns a map's obstacle sheet into the flow-field base grid: every cell starts at the
// ground cost, and each collider raises the cells it covers to its layer's cost (the
// dearest layer wins). Boxes cover the cells under them by the same rule as a battle's
// footprints; spheres cover every cell whose square they reach into.
#include <algorithm>
#include <memory>

#include "simulation/flowfield/GridGeometry.h"
#include "simulation/schema/FlowFieldRecords.h"
#include "tools/gridbaker/ObstacleSheet.h"

namespace GridBaker {

namespace BakeDetail {

using namespace Sim::FlowGrid;

// Distance from a point to the nearest point of a cell's square, along one axis.
inline Sim::Fixed Gap(Sim::Fixed v, Sim::Fixed centre) {
  const Sim::Fixed half = Sim::Fixed::FromInt(CellSize / 2);
  const Sim::Fixed d = Sim::FixedMath::Abs(v - centre) - half;
  return d.Raw > 0 ? d : Sim::Fixed::Zero();
}

inline bool SphereReaches(const Collider& sphere, int cell) {
  const Sim::FixedVector3 centre = CellCentre(cell);
  const Sim::FixedVector2 gap{Gap(sphere.Position.X, centre.X), Gap(sphere.Position.Z, centre.Z)};
  return gap.SqrMagnitude() < sphere.Radius * sphere.Radius;
}

template <typename Visit>
void ForEachCoveredCell(const Collider& collider, Visit visit) {
  const Sim::FixedVector3 reach =
      collider.IsSphere ? Sim::FixedVector3{collider.Radius, collider.Radius, collider.Radius} : collider.Extents;
  const CellRange cells = BoxCells(collider.Position, reach);
  for (int row = cells.FirstRow; row <= cells.LastRow; ++row) {
    for (int column = cells.FirstColumn; column <= cells.LastColumn; ++column) {
      const int cell = IndexOf(row, column);
      if (!collider.IsSphere || SphereReaches(collider, cell)) visit(cell);
    }
  }
}

}  // namespace BakeDetail

// The base grid of the sheet: every cell with its row, column, centre and cost.
inline std::unique_ptr<Sim::FlowField> BakeGrid(const ObstacleSheet& sheet) {
  using namespace Sim::FlowGrid;
  auto grid = std::make_unique<Sim::FlowField>();
  grid->CellSize = CellSize;
  grid->GridSizeX = GridSizeX;
  grid->GridSizeZ = GridSizeZ;
  for (int i = 0; i < FlowFieldLenght; ++i) {
    Sim::Cell& cell = grid->BaseFlowFields[i];
    cell.Cost = static_cast<Sim::byte>(sheet.GroundCost);
    cell.Row = static_cast<Sim::i16>(RowOf(i));
    cell.Collum = static_cast<Sim::i16>(ColumnOf(i));
    const Sim::FixedVector3 centre = CellCentre(i);
    cell.WolrdPos = {centre.X, centre.Z};
  }
  for (const Collider& collider : sheet.Colliders) {
    const int cost = sheet.LayerCosts.at(collider.Layer);
    BakeDetail::ForEachCoveredCell(collider, [&](int i) {
      Sim::Cell& cell = grid->BaseFlowFields[i];
      cell.Cost = static_cast<Sim::byte>(std::max<int>(cell.Cost, cost));
    });
  }
  return grid;
}

}  // namespace GridBaker
