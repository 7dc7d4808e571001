/*
 * Moves a view between the poses of two simulation ticks. SetTarget shifts the old target into the
 * start of the blend and ApplyTransform places the object along it.
 */
#include "platform/engine/views/BoundView.h"

#include <cmath>

namespace Engine {
namespace {

Quaternion Nlerp(Quaternion a, Quaternion b, float t) {
  const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  const float s = dot < 0 ? -1.0f : 1.0f;  // the short way round
  Quaternion q{a.x + (s * b.x - a.x) * t, a.y + (s * b.y - a.y) * t, a.z + (s * b.z - a.z) * t,
               a.w + (s * b.w - a.w) * t};
  const float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  // A blend too short to normalise gives b instead of dividing by almost zero.
  return len > 1e-6f ? Quaternion{q.x / len, q.y / len, q.z / len, q.w / len} : b;
}

}  // namespace

void BoundView::SetTarget(Vector3 position, Quaternion rotation, bool snap) {
  // Without snap the start is the previous target, not the pose on screen, so alpha 0 is exactly
  // the older tick.
  from_ = snap ? position : to_;
  fromRotation_ = snap ? rotation : toRotation_;
  to_ = position;
  toRotation_ = rotation;
}

void BoundView::ApplyTransform(float alpha) {
  Transform& t = GetTransform();
  t.SetPosition(Vector3::Lerp(from_, to_, alpha));
  t.SetRotation(Nlerp(fromRotation_, toRotation_, std::clamp(alpha, 0.0f, 1.0f)));
}

}  // namespace Engine
