#include "simulation/flowfield/FlowFieldSearch.h"

#include <algorithm>

namespace Sim {

using namespace FlowGrid;

namespace {

constexpr uint8_t Unreached = 255;
// A neighbour dearer than this that is not the way forward forbids diagonal steps.
constexpr uint8_t CornerLimit = 100;

// Which sides of a cell lie on the grid, one bit each, computed once for every cell.
constexpr uint8_t LeftSide = 1, RightSide = 2, TopSide = 4, BotSide = 8;
constexpr uint8_t TopLeftSides = TopSide | LeftSide, TopRightSides = TopSide | RightSide;
constexpr uint8_t BotLeftSides = BotSide | LeftSide, BotRightSides = BotSide | RightSide;

constexpr std::array<uint8_t, FlowFieldLenght> MakeSides() {
  std::array<uint8_t, FlowFieldLenght> sides{};
  for (int i = 0; i < FlowFieldLenght; ++i) {
    sides[i] = static_cast<uint8_t>((HasLeft(i) ? LeftSide : 0) | (HasRight(i) ? RightSide : 0) |
                                    (HasTop(i) ? TopSide : 0) | (HasBot(i) ? BotSide : 0));
  }
  return sides;
}
constexpr std::array<uint8_t, FlowFieldLenght> Sides = MakeSides();

struct Neighbour {
  int Offset;
  uint8_t Needs;
  Vector2Int Step;

  bool ExistsFor(int cell) const { return (Sides[cell] & Needs) == Needs; }
};

// Orders matter: earlier entries win ties.
constexpr std::array<Neighbour, 4> Orthogonal{{
    {-1, LeftSide, Vector2Int::Left},
    {+1, RightSide, Vector2Int::Right},
    {-GridSizeZ, TopSide, Vector2Int::Top},
    {+GridSizeZ, BotSide, Vector2Int::Bot},
}};
constexpr std::array<Neighbour, 4> Diagonal{{
    {-GridSizeZ - 1, TopLeftSides, Vector2Int::TopLeft},
    {-GridSizeZ + 1, TopRightSides, Vector2Int::TopRight},
    {GridSizeZ - 1, BotLeftSides, Vector2Int::BotLeft},
    {GridSizeZ + 1, BotRightSides, Vector2Int::BotRight},
}};

Vector2Int StepTowardsCheapest(int cell, const SearchWork& work) {
  int best = work.BestCost[cell];
  Vector2Int step = Vector2Int::Zero;
  const auto improves = [&](const Neighbour& n) {
    const int cost = work.BestCost[cell + n.Offset];
    if (cost >= best) return false;
    best = cost;
    step = n.Step;
    return true;
  };
  bool cornerBanned = false;
  for (const Neighbour& n : Orthogonal) {
    if (n.ExistsFor(cell) && !improves(n) && work.BestCost[cell + n.Offset] > CornerLimit) cornerBanned = true;
  }
  if (cornerBanned) return step;
  for (const Neighbour& n : Diagonal) {
    if (n.ExistsFor(cell)) improves(n);
  }
  return step;
}

}  // namespace

bool IntegrateCosts(const FlowField& grid, int16_t target, SearchWork& work) {
  work.BestCost.fill(Unreached);
  work.Reached.fill(false);
  work.BestCost[target] = 0;
  work.Reached[target] = true;
  work.NeighborArray.Clear();
  work.NeighborArray.Enqueue(target);

  for (int dequeues = 1; work.NeighborArray.Count > 0; ++dequeues) {
    const int cell = work.NeighborArray.Dequeue();
    const int cellCost = work.BestCost[cell];
    if (cellCost == Unreached) continue;  // saturated cells stop the wave
    for (const Neighbour& n : Orthogonal) {
      if (!n.ExistsFor(cell)) continue;
      const int next = cell + n.Offset;
      const int total = cellCost + grid.BaseFlowFields[next].Cost;
      if (work.Reached[next] && work.BestCost[next] <= total) continue;
      work.BestCost[next] = static_cast<uint8_t>(std::min<int>(total, Unreached));
      work.Reached[next] = true;
      work.NeighborArray.Enqueue(static_cast<int16_t>(next));
    }
    if (dequeues > SearchWork::MaxDequeues && work.NeighborArray.Count > 0) return false;
  }
  return true;
}

void WriteDirections(const SearchWork& work, FlowFieldCost& field) {
  for (int cell = 0; cell < FlowFieldLenght; ++cell) {
    field.Cost[cell] = work.BestCost[cell];
    field.VectorMove[cell] = StepTowardsCheapest(cell, work);
  }
}

bool SearchFlowField(const FlowField& grid, int16_t target, FlowFieldPathFinderComp& mover, SearchWork& work) {
  mover.TargetIndex = target;
  const bool finished = IntegrateCosts(grid, target, work);
  WriteDirections(work, mover.Fields);
  return finished;
}

}  // namespace Sim
