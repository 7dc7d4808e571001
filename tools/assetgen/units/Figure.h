#pragma once

#include "units/Ink.h"
#include "units/Look.h"
#include "units/Rig.h"

namespace Units {

// Draws one humanoid frame back to front: what hangs behind, the far limbs,
// the legs, the torso, the head, the shield or bow, the weapon and the near arm.
void DrawHumanoid(const Ink& ink, const Build& build, const Look& look, const Pose& pose);

}  // namespace Units
