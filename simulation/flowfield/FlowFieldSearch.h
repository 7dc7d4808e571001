#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "simulation/flowfield/GridGeometry.h"
#include "simulation/schema/FlowFieldRecords.h"

namespace Sim {

// Scratch of one search (nothing in it outlives the search that fills it). The wave runs on
// a copy of the grid with a border of one cell all round, so no step needs an edge test, and
// queues its cells in a list long enough for every cell the most dequeues can add.
struct SearchWork {
  static constexpr int MaxDequeues = 10000;
  static constexpr int BorderedZ = FlowGrid::GridSizeZ + 2;
  static constexpr int BorderedLength = (FlowGrid::GridSizeX + 2) * BorderedZ;

  std::array<uint8_t, FlowGrid::FlowFieldLenght> BestCost{};
  std::array<uint8_t, BorderedLength> Base{};
  std::array<uint16_t, BorderedLength> Best{};  // unreached cells above any sum, border cells 0
  std::vector<int16_t> Wave = std::vector<int16_t>(4 * (MaxDequeues + 1) + 2);
};

// Label-correcting wavefront from target over the base costs into work.BestCost;
// false when it gave up after MaxDequeues.
bool IntegrateCosts(const FlowField& grid, int16_t target, SearchWork& work);

// Copies work.BestCost into the field and gives each cell the step to its cheapest
// neighbour (earlier directions win ties; diagonals only when no orthogonal neighbour
// that lost is dearer than 100). Cells without a cheaper neighbour keep Zero.
void WriteDirections(const SearchWork& work, FlowFieldCost& field);

// Integrates the base costs outward from target into the mover's field: per cell the
// cheapest sum of base costs to the target (saturating at 255, the target's own cost
// not counted) and the grid step towards the cheapest neighbour, never cutting a
// corner past a dear cell. Answers false when the wave gave up after MaxDequeues;
// the field is still written from what it reached.
bool SearchFlowField(const FlowField& grid, int16_t target, FlowFieldPathFinderComp& mover, SearchWork& work);

}  // namespace Sim
