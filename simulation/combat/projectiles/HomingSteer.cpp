/*
 * Steers a transform for one tick, calling LookAt only to learn the wanted facing and then turning
 * there from the old one by a capped angle.
 */
#include "simulation/combat/projectiles/HomingSteer.h"

#include "simulation/schema/Constant.h"

namespace Sim::HomingSteer {

bool Advance(Transform3D& transform, FixedVector3 target, Fixed speed, Fixed rotationSpeed, Fixed distanceHit,
             Fixed deltaTime) {
  FixedQuaternion before = transform.Rotation;
  transform.LookAt(target);
  FixedQuaternion facingTarget = transform.Rotation;
  Fixed distance = FixedVector3::Distance(transform.Position, target);
  transform.Rotation =
      FixedQuaternion::RotateTowards(before, facingTarget, rotationSpeed * deltaTime * Constant::FULL_ANGLE);
  // The cap on the step keeps a fast shot from flying past a target straight ahead.
  transform.Position += transform.Forward() * FixedMath::Min(speed * deltaTime, distance);
  FixedVector3 gap = transform.Position - target;
  return gap.X * gap.X + gap.Y * gap.Y + gap.Z * gap.Z <= distanceHit;
}

}  // namespace Sim::HomingSteer
