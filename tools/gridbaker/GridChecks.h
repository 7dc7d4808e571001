#pragma once
// What a baked grid must satisfy for the battle rules: every passable cell costs at least 1
// (a zero-cost cell gives movers no way forward), the cheapest path between any two passable
// cells that passable cells connect stays under 255 (beyond that a search saturates and far
// movers get no step), and every cell under a footprint leaves room for its +200 in a byte.
#include <memory>
#include <string>
#include <vector>

#include "simulation/flowfield/FlowFieldSearch.h"
#include "simulation/schema/Constant.h"
#include "tools/gridbaker/ObstacleSheet.h"

namespace GridBaker {

namespace CheckDetail {

using namespace Sim::FlowGrid;

inline bool Passable(const Sim::FlowField& grid, int cell) {
  return grid.BaseFlowFields[cell].Cost < Sim::Constant::MAX_TARGETVALUE;
}

inline std::string Name(int cell) {
  std::string name = "(";
  name.append(std::to_string(RowOf(cell))).append(", ").append(std::to_string(ColumnOf(cell))).append(")");
  return name;
}

// Component number of each passable cell (-1 for blocked cells), by orthogonal steps.
inline std::vector<int> PassableAreas(const Sim::FlowField& grid) {
  std::vector<int> area(FlowFieldLenght, -1);
  int next = 0;
  for (int seed = 0; seed < FlowFieldLenght; ++seed) {
    if (area[seed] >= 0 || !Passable(grid, seed)) continue;
    std::vector<int> open{seed};
    area[seed] = next;
    while (!open.empty()) {
      const int cell = open.back();
      open.pop_back();
      const auto visit = [&](bool exists, int neighbour) {
        if (exists && area[neighbour] < 0 && Passable(grid, neighbour)) {
          area[neighbour] = next;
          open.push_back(neighbour);
        }
      };
      visit(HasLeft(cell), cell - 1);
      visit(HasRight(cell), cell + 1);
      visit(HasTop(cell), cell - GridSizeZ);
      visit(HasBot(cell), cell + GridSizeZ);
    }
    ++next;
  }
  return area;
}

}  // namespace CheckDetail

inline std::vector<std::string> CheckGrid(const Sim::FlowField& grid, const ObstacleSheet& sheet) {
  using namespace CheckDetail;
  std::vector<std::string> problems;
  for (int cell = 0; cell < FlowFieldLenght; ++cell) {
    if (Passable(grid, cell) && grid.BaseFlowFields[cell].Cost == 0) {
      problems.push_back("cell " + Name(cell) + " is passable but costs 0");
    }
  }

  const std::vector<int> area = PassableAreas(grid);
  auto field = std::make_unique<Sim::FlowFieldPathFinderComp>();
  Sim::SearchWork work;
  for (int target = 0; target < FlowFieldLenght; ++target) {
    if (area[target] < 0) continue;
    Sim::SearchFlowField(grid, static_cast<Sim::i16>(target), *field, work);
    for (int cell = 0; cell < target; ++cell) {  // each pair once
      if (area[cell] == area[target] && field->Fields.Cost[cell] == 255) {
        problems.push_back("the cheapest path from " + Name(cell) + " to " + Name(target) + " reaches 255");
        break;
      }
    }
  }

  constexpr int Room = 255 - Sim::Constant::CONSTRUCTOR_INCREASE_VALUE;
  for (const Footprint& footprint : sheet.Footprints) {
    const CellRange cells = BoxCells(footprint.Position, footprint.Extents);
    for (int row = cells.FirstRow; row <= cells.LastRow; ++row) {
      for (int column = cells.FirstColumn; column <= cells.LastColumn; ++column) {
        const int cost = grid.BaseFlowFields[IndexOf(row, column)].Cost;
        if (cost > Room) {
          problems.push_back("cell " + Name(IndexOf(row, column)) + " under \"" + footprint.Name + "\" costs " +
                             std::to_string(cost) + ": its +200 footprint would pass 255");
        }
      }
    }
  }
  return problems;
}

}  // namespace GridBaker
