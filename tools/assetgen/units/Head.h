#pragma once

#include "units/Ink.h"
#include "units/Look.h"

namespace Units {

// A head at `centre` of radius `r`, tilted by `tilt`, facing right: what lies
// behind it (long hair, a hood's tail) and then the face and headgear.
void DrawHeadBehind(const Ink& ink, const Look& look, Point centre, double r, double tilt);
void DrawHead(const Ink& ink, const Look& look, Point centre, double r, double tilt, double mouth, double glow,
              double flicker);
// Tongues of fire rising from a base `halfWidth` either side of the origin; `flicker` is a looping phase.
void DrawFlames(const Ink& ink, Rgb fill, double halfWidth, double flicker, double height);

}  // namespace Units
