/*
 * Turns a transform by replacing its rotation; the position is only read.
 */
#include "platform/sim/Transform3D.h"

namespace Sim {

void Transform3D::LookAt(FixedVector3 target, FixedVector3 up) {
  FixedVector3 direction = target - Position;
  // A zero vector has no heading to build a rotation from.
  if (direction.IsZero()) return;
  Rotation = FixedQuaternion::LookRotation(direction, up);
}

void Transform3D::RotateTowards(FixedQuaternion target, Fixed maxDegrees) {
  Rotation = FixedQuaternion::RotateTowards(Rotation, target, maxDegrees);
}

}  // namespace Sim
