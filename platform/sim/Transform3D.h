#pragma once
// Position and rotation of an entity in the 3D world (a built-in component: physics and the
// front end's views read it).
#include "platform/sim/FixedQuaternion.h"

namespace Sim {

struct Transform3D {
  FixedVector3 Position;
  FixedQuaternion Rotation;  // identity by default

  static constexpr Transform3D At(FixedVector3 position) { return {position, FixedQuaternion::Identity()}; }

  FixedVector3 Forward() const { return Rotation.Forward(); }
  FixedVector3 Up() const { return Rotation.Up(); }
  FixedVector3 Right() const { return Rotation.Right(); }
  // Turns to face `target` (unchanged when the target is the position itself).
  void LookAt(FixedVector3 target, FixedVector3 up = FixedVector3::Up());
  // Turns towards `target` rotation by at most maxDegrees.
  void RotateTowards(FixedQuaternion target, Fixed maxDegrees);
  bool operator==(const Transform3D&) const = default;
};

}  // namespace Sim
