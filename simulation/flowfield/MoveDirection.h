#pragma once

#include "platform/sim/FixedVector.h"
#include "simulation/schema/FlowFieldRecords.h"

namespace Sim {

// The direction a mover at pos wants to go along its field, with the grid step it came
// from: the cell's step as a world direction, or (0, 1, 0) in a cell without a step.
// In the target cell, the straight line to targetPos, or zero once within 1 unit of it.
FixedVector3 GetMoveDirByPos(const FlowFieldPathFinderComp& finder, FixedVector3 pos, FixedVector3 targetPos,
                             Vector2Int& step);

}  // namespace Sim
