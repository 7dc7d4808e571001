#pragma once

#include "simulation/schema/FlowFieldRecords.h"

namespace Sim {

// The grid step of a direction (Zero for None).
Vector2Int StepOf(WordDir dir);

// Whether step points back against dir: its dot product with dir's step is negative.
bool IsReveserVector(Vector2Int step, WordDir dir);

// Index offset of a step on the grid (row step * 48 + column step).
int OffsetOf(Vector2Int step);

}  // namespace Sim
