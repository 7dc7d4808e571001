#pragma once

#include "units/Clips.h"
#include "units/Ink.h"
#include "units/Kinds.h"

// The drawing of one frame of a unit, by its rig.
namespace Units {

void DrawRider(const Ink& ink, const UnitKind& kind, Clip clip, double t);
void DrawSpark(const Ink& ink, const UnitKind& kind, Clip clip, double t);
void DrawCatapult(const Ink& ink, const UnitKind& kind, Clip clip, double t);
// How far one loop of the siege engine's roll carries it, in reference pixels.
double RollStride(const UnitKind& kind);

}  // namespace Units
