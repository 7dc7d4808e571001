#pragma once
// The arc that ballistic and exploding shots fly: launch data from the two end points,
// the sample time of a path step and the point of the arc at a time.
// The order of every operation is fixed: it decides the rounding, and so the battle.
#include "simulation/combat/projectiles/LaunchData.h"

namespace Sim::BallisticArc {

// Launch data for a shot from `fire` to `target` whose apex lies `H` above the launch point.
// A flight time of zero (no arc and no drop, or no gravity) gives a shot without horizontal
// speed rather than a division by zero.
LaunchData CalculateLaunchData(FixedVector3 fire, FixedVector3 target, Fixed H, Fixed Gravity);

// Time sampled by the path step number `step` of a flight split into `resolution` steps.
// A resolution below one step counts as one step per flight.
Fixed SampleTime(Fixed step, Fixed resolution, Fixed timeToTarget);

// Point of the arc at time t from `origin`: origin + (t vx, t vy + (g t) t / 2, t vz).
FixedVector3 PointAt(FixedVector3 origin, const LaunchData& launch, Fixed Gravity, Fixed t);

}  // namespace Sim::BallisticArc
