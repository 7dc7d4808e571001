#pragma once
// Start velocity and flight time of a ballistic shot.
#include "platform/sim/FixedVector.h"

namespace Sim {

struct LaunchData {
  FixedVector3 initialVelocity;
  Fixed timeToTarget;

  LaunchData(FixedVector3 velocity, Fixed time) : initialVelocity(velocity), timeToTarget(time) {}
};

}  // namespace Sim
