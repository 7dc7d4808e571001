/*
 * Repairs a finished flow field around one cell whose cost changed, without running the search
 * again. PatchField shifts the cell's own cost, then goes through its neighbours and turns those
 * whose step points back against the way from the cell to them. Neighbours are turned in list
 * order, so a later one already sees the new steps of those before it.
 */
#include "simulation/flowfield/FieldPatch.h"

#include <algorithm>

#include "simulation/flowfield/GridGeometry.h"
#include "simulation/flowfield/GridSteps.h"

namespace Sim {

namespace {

using namespace FlowGrid;

// Above any byte cost, so the first candidate that does not point back is taken.
constexpr int NoCost = 32767;

bool StepExists(int n, WordDir dir) {
  switch (dir) {
    case WordDir::Top:
      return HasTop(n);
    case WordDir::Bot:
      return HasBot(n);
    case WordDir::Left:
      return HasLeft(n);
    case WordDir::Right:
      return HasRight(n);
    default:
      return false;
  }
}

// The pair along one axis comes first and wins ties, as a later candidate must be strictly
// cheaper. The changed cell itself is never among the candidates: a straight neighbour may go
// sideways or onward, a diagonal one along its row or back into the changed cell's row.
std::array<WordDir, 3> CandidatesFor(WordDir dir) {
  switch (dir) {
    case WordDir::Right:
      return {WordDir::Top, WordDir::Bot, WordDir::Right};
    case WordDir::Left:
      return {WordDir::Top, WordDir::Bot, WordDir::Left};
    case WordDir::Top:
    case WordDir::BotRight:
    case WordDir::BotLeft:
      return {WordDir::Left, WordDir::Right, WordDir::Top};
    default:
      return {WordDir::Left, WordDir::Right, WordDir::Bot};
  }
}

bool IsDiagonal(WordDir dir) {
  return dir == WordDir::TopLeft || dir == WordDir::TopRight || dir == WordDir::BotLeft || dir == WordDir::BotRight;
}

}  // namespace

NeighbourList TakeNeigborCell(int cell) {
  NeighbourList list;
  // The inside test matters because indices run on from row to row: without it cell 48, in column
  // 0, would take cell 47 at the far end of the row above as its left neighbour.
  const auto add = [&](bool inside, int offset, WordDir dir) {
    if (!inside) return;
    list.Cells[list.Count] = static_cast<int16_t>(cell + offset);
    list.Dirs[list.Count] = dir;
    ++list.Count;
  };
  add(HasLeft(cell), -1, WordDir::Left);
  add(HasRight(cell), +1, WordDir::Right);
  add(HasTop(cell), -GridSizeZ, WordDir::Top);
  add(HasLeft(cell) && HasTop(cell), -GridSizeZ - 1, WordDir::TopLeft);
  add(HasTop(cell) && HasRight(cell), -GridSizeZ + 1, WordDir::TopRight);
  add(HasBot(cell), +GridSizeZ, WordDir::Bot);
  add(HasLeft(cell) && HasBot(cell), GridSizeZ - 1, WordDir::BotLeft);
  add(HasRight(cell) && HasBot(cell), GridSizeZ + 1, WordDir::BotRight);
  return list;
}

void ShiftFieldCost(FlowFieldCost& field, int cell, int amount, bool increase) {
  const int cost = field.Cost[cell];
  if (cost == 0) return;
  if (increase) {
    // The field keeps no overflow: 200 raised by 100 becomes 255 and the excess of 45 is lost, so
    // a later lowering could not find its way back to 200.
    field.Cost[cell] = static_cast<uint8_t>(std::min(cost + amount, 255));
  } else if (cost != 255) {
    field.Cost[cell] = static_cast<uint8_t>(std::max(cost - amount, 1));
  }
}

void RePathCell(FlowFieldCost& field, int n, WordDir dir) {
  if (!IsReveserVector(field.VectorMove[n], dir)) return;

  int best = NoCost;
  bool taken = false;
  for (WordDir candidate : CandidatesFor(dir)) {
    if (!StepExists(n, candidate)) continue;
    const int cell = n + OffsetOf(StepOf(candidate));
    // A cell whose own step points back against the way in is passed over, or the two could send a
    // mover to and fro.
    if (field.Cost[cell] < best && !IsReveserVector(field.VectorMove[cell], candidate)) {
      field.VectorMove[n] = StepOf(candidate);
      best = field.Cost[cell];
      taken = true;
    }
  }
  // A diagonal neighbour without a usable candidate keeps its old step.
  if (taken || IsDiagonal(dir)) return;

  // Every candidate pointed back at n, so no perpendicular run of cells flowing away
  // from n can start next to it: turn to the first perpendicular side, Top or Right,
  // unless that side leaves the grid.
  if (dir == WordDir::Left || dir == WordDir::Right) {
    field.VectorMove[n] = HasTop(n) ? Vector2Int::Top : Vector2Int::Bot;
  } else {
    field.VectorMove[n] = HasRight(n) ? Vector2Int::Right : Vector2Int::Left;
  }
}

void PatchField(FlowFieldCost& field, int cell, const NeighbourList& neighbours, int amount, bool increase) {
  ShiftFieldCost(field, cell, amount, increase);
  for (int k = 0; k < neighbours.Count; ++k) RePathCell(field, neighbours.Cells[k], neighbours.Dirs[k]);
}

}  // namespace Sim
