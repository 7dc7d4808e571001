/*
 * Works out a shot's flight time and start velocity from its two ends, then samples the curve by
 * time.
 */
#include "simulation/combat/projectiles/BallisticArc.h"

namespace Sim::BallisticArc {

LaunchData CalculateLaunchData(FixedVector3 fire, FixedVector3 target, Fixed H, Fixed Gravity) {
  Fixed dx = target.X - fire.X;
  Fixed dz = target.Z - fire.Z;
  // With H 8, Gravity -4 and level ends, rise and fall each take the square root of 4, so the
  // flight lasts 4.
  Fixed tUp = FixedMath::Sqrt(H * -2 / Gravity);
  Fixed tDown = FixedMath::Sqrt((target.Y - H - fire.Y) * 2 / Gravity);
  Fixed time = tUp + tDown;
  // The upward speed is the same root as the rise time, as the designers tuned the arcs.
  Fixed up = tUp * -FixedMath::Sign(Gravity);
  if (time.Raw <= 0) return LaunchData({Fixed::Zero(), up, Fixed::Zero()}, time);
  return LaunchData({dx / time, up, dz / time}, time);
}

Fixed SampleTime(Fixed step, Fixed resolution, Fixed timeToTarget) {
  if (resolution.Raw <= 0) resolution = Fixed::One();
  // Step 5 of 20 in a flight of 4 gives time 1. Nothing clamps the step, so counts past the
  // resolution sample beyond the flight time.
  return step / resolution * timeToTarget;
}

FixedVector3 PointAt(FixedVector3 origin, const LaunchData& launch, Fixed Gravity, Fixed t) {
  const FixedVector3& v = launch.initialVelocity;
  return {origin.X + t * v.X, origin.Y + (t * v.Y + (Gravity * t * t).Half()), origin.Z + t * v.Z};
}

}  // namespace Sim::BallisticArc
