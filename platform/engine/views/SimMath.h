#pragma once

#include <cmath>

#include "platform/engine/Math.h"
#include "platform/sim/FixedQuaternion.h"

namespace Engine {

// The simulation's fixed-point values as the front end's floats.
inline float ToFloat(Sim::Fixed v) { return static_cast<float>(v.Raw) / static_cast<float>(Sim::Fixed::RawOne); }
inline Vector3 ToVector3(const Sim::FixedVector3& v) { return {ToFloat(v.X), ToFloat(v.Y), ToFloat(v.Z)}; }
// The front end's floats as the nearest fixed-point values (positions the player picked).
inline Sim::Fixed ToFixed(float v) {
  return Sim::Fixed::FromRaw(std::llround(static_cast<double>(v) * static_cast<double>(Sim::Fixed::RawOne)));
}
inline Sim::FixedVector3 ToFixedVector3(Vector3 v) { return {ToFixed(v.x), ToFixed(v.y), ToFixed(v.z)}; }
inline Quaternion ToQuaternion(const Sim::FixedQuaternion& q) {
  return {ToFloat(q.X), ToFloat(q.Y), ToFloat(q.Z), ToFloat(q.W)};
}

}  // namespace Engine
