#pragma once

#include "units/Clips.h"
#include "units/Ink.h"
#include "units/Kinds.h"

namespace Units {

// Where a rider sits on a drawn mount: the saddle point and the back's tilt.
struct Saddle {
  Point seat;
  double pitch = 0;
};

// Draws a horse or a wolf in the clip's motion (a gallop, rearing, a fall) and
// returns where its rider sits.
Saddle DrawMount(const Ink& ink, const MountLook& look, Special special, Clip clip, double t);
// How far one loop of the gallop carries the mount, in reference pixels.
double GallopStride(const MountLook& look);

}  // namespace Units
