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
constexpr uint8_t AllSides = LeftSide | RightSide | TopSide | BotSide;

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

// The wave's cells: a cell's index on the grid with a border of one cell all round.
constexpr int Bordered(int cell) { return cell + SearchWork::BorderedZ + 1 + 2 * RowOf(cell); }
// Orthogonal steps on the bordered grid, in the order of Orthogonal.
constexpr std::array<int, 4> BorderedSteps{-1, +1, -SearchWork::BorderedZ, +SearchWork::BorderedZ};
// Above any sum of two costs: no cell is reached yet.
constexpr uint16_t NotReached = 0xffff;

constexpr std::array<uint16_t, SearchWork::BorderedLength> MakeInitialBest() {
  std::array<uint16_t, SearchWork::BorderedLength> best{};
  for (int cell = 0; cell < FlowFieldLenght; ++cell) best[Bordered(cell)] = NotReached;
  return best;
}
constexpr std::array<uint16_t, SearchWork::BorderedLength> InitialBest = MakeInitialBest();

// The wave's costs onto the grid; cells never reached stay Unreached.
void KeepBest(SearchWork& work) {
  for (int cell = 0; cell < FlowFieldLenght; ++cell)
    work.BestCost[cell] = static_cast<uint8_t>(std::min<int>(work.Best[Bordered(cell)], Unreached));
}

// Cells on the edges test which neighbours lie on the grid; the others have all eight.
template <bool OnEdge>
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
    if ((!OnEdge || n.ExistsFor(cell)) && !improves(n) && work.BestCost[cell + n.Offset] > CornerLimit)
      cornerBanned = true;
  }
  if (cornerBanned) return step;
  for (const Neighbour& n : Diagonal) {
    if (!OnEdge || n.ExistsFor(cell)) improves(n);
  }
  return step;
}

}  // namespace

bool IntegrateCosts(const FlowField& grid, int16_t target, SearchWork& work) {
  for (int cell = 0; cell < FlowFieldLenght; ++cell) work.Base[Bordered(cell)] = grid.BaseFlowFields[cell].Cost;
  work.Best = InitialBest;
  work.Best[Bordered(target)] = 0;
  int16_t* const wave = work.Wave.data();
  int head = 0, tail = 0;
  wave[tail++] = static_cast<int16_t>(Bordered(target));

  // First in, first out; a cell comes again each time it gets cheaper. The steps are written
  // without branches: each neighbour is stored back and listed, and kept only if it got cheaper.
  for (int dequeues = 1; head < tail; ++dequeues) {
    const int cell = wave[head++];
    const int cellCost = work.Best[cell];
    if (cellCost == Unreached) continue;  // saturated cells stop the wave, and are no reason to give up
    for (const int offset : BorderedSteps) {
      const int next = cell + offset;
      const int total = cellCost + work.Base[next];
      const int known = work.Best[next];
      const bool cheaper = total < known;  // never for a border cell
      work.Best[next] = static_cast<uint16_t>(cheaper ? std::min<int>(total, Unreached) : known);
      wave[tail] = static_cast<int16_t>(next);
      tail += cheaper;
    }
    if (dequeues > SearchWork::MaxDequeues && head < tail) {
      KeepBest(work);
      return false;
    }
  }
  KeepBest(work);
  return true;
}

void WriteDirections(const SearchWork& work, FlowFieldCost& field) {
  field.Cost = work.BestCost;
  for (int cell = 0; cell < FlowFieldLenght; ++cell) {
    field.VectorMove[cell] =
        Sides[cell] == AllSides ? StepTowardsCheapest<false>(cell, work) : StepTowardsCheapest<true>(cell, work);
  }
}

bool SearchFlowField(const FlowField& grid, int16_t target, FlowFieldPathFinderComp& mover, SearchWork& work) {
  mover.TargetIndex = target;
  const bool finished = IntegrateCosts(grid, target, work);
  WriteDirections(work, mover.Fields);
  return finished;
}

}  // namespace Sim
