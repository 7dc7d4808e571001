#pragma once

#include "units/Ink.h"
#include "units/Look.h"

namespace Units {

// A head at `centre` of radius `r`, tilted by `tilt`, facing right: what lies
// behind it (long hair, a hood's tail) and then the face and headgear.
void DrawHeadBehind(const Ink& ink, const Look& look, Point centre, double r, double tilt);
void DrawHead(const Ink& ink, const Look& look, Point centre, double r, double tilt, double mouth, double glow);

}  // namespace Units
