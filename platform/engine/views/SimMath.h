#pragma once

#include "platform/engine/Math.h"
#include "platform/sim/FixedQuaternion.h"

namespace Engine {

// The simulation's fixed-point values as the front end's floats.
inline float ToFloat(Sim::Fixed v) { return static_cast<float>(v.Raw) / static_cast<float>(Sim::Fixed::RawOne); }
inline Vector3 ToVector3(const Sim::FixedVector3& v) { return {ToFloat(v.X), ToFloat(v.Y), ToFloat(v.Z)}; }
inline Quaternion ToQuaternion(const Sim::FixedQuaternion& q) {
  return {ToFloat(q.X), ToFloat(q.Y), ToFloat(q.Z), ToFloat(q.W)};
}

}  // namespace Engine
