#pragma once
// One tick of a homing shot: turn toward the target by at most the turn rate, fly forward,
// and tell whether it is now close enough to hit.
#include "platform/sim/Transform3D.h"

namespace Sim::HomingSteer {

// Moves `transform` toward `target`. `rotationSpeed` is in turns per second; `distanceHit` is
// compared with the squared distance to the target after the move. Answers whether it hits.
bool Advance(Transform3D& transform, FixedVector3 target, Fixed speed, Fixed rotationSpeed, Fixed distanceHit,
             Fixed deltaTime);

}  // namespace Sim::HomingSteer
