/*
 * Reduces the camera to a line in view space, base_ + step_ * z, that gives the height and depth
 * of any ground row, so Row is a projection of that line and ZAtRow its inverse. Callers take the
 * visible z range from VisibleZ first, which refuses an unsuitable camera, and then map rows and
 * columns within it. The depth passed to ScreenX and WorldX is the one Depth gives for the row.
 */
#include "platform/engine/world/GroundProjection.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"

namespace Engine {
GroundProjection::GroundProjection(const Camera& camera, float height)
    : halfWidth_(static_cast<float>(Screen::Width()) / 2),
      halfHeight_(static_cast<float>(Screen::Height()) / 2),
      unitScale_(camera.PixelsPerUnit(1)),
      orthographic_(camera.orthographic),
      nearClip_(camera.nearClip),
      farClip_(camera.farClip) {
  const Transform& t = camera.GetTransform();
  const Vector3 eye = t.Position();
  const Quaternion inverse = t.Rotation().Inverse();
  cameraX_ = eye.x;
  base_ = inverse * Vector3{0, height - eye.y, -eye.z};
  step_ = inverse * Vector3::Forward();
  const Vector3 right = inverse * Vector3::Right();
  // Yaw or roll would turn the right axis away from itself; the second test requires depth to grow
  // with z, which VisibleZ relies on when it divides by step_.z.
  valid_ = std::abs(right.x - 1) < 1e-4f && step_.z > 1e-3f;
}

float GroundProjection::Row(float z) const {
  const Vector3 v = base_ + step_ * z;
  return halfHeight_ - v.y * Scale(v.z);
}

float GroundProjection::ZAtRow(float row) const {
  // Solve (base.y + step.y z) * k(z) = halfHeight - row for z.
  const float t = (halfHeight_ - row) / unitScale_;
  if (orthographic_) return (t - base_.y) / step_.y;
  const float denominator = step_.y - t * step_.z;
  // Here the row's ray runs parallel to the ground and meets no z; VisibleZ rejects the infinity.
  if (std::abs(denominator) < 1e-9f) return std::numeric_limits<float>::infinity();
  // For a camera 10 above the ground at z 0, pitched down 45 degrees, base is about (-7.07, 7.07)
  // in y and z and step (0.707, 0.707). The middle row has t = 0 and gives z = 10.
  return (t * base_.z - base_.y) / denominator;
}

float GroundProjection::ScreenX(float x, float depth) const { return halfWidth_ + (x - cameraX_) * Scale(depth); }

float GroundProjection::WorldX(float screenX, float depth) const {
  return cameraX_ + (screenX - halfWidth_) / Scale(depth);
}

bool GroundProjection::VisibleZ(float& nearZ, float& farZ) const {
  if (!valid_) return false;
  const float inf = std::numeric_limits<float>::infinity();
  const float nearPlane = (nearClip_ - base_.z) / step_.z;
  const float farPlane = (farClip_ - base_.z) / step_.z;
  const float bottom = ZAtRow(halfHeight_ * 2);
  const float top = ZAtRow(0);
  // A row whose ray misses the ground ahead answers a z behind the camera (or none).
  const auto ahead = [&](float z) { return std::isfinite(z) && Depth(z) > 0; };
  if (!ahead(bottom)) return false;  // the lowest ray looks above the horizon
  nearZ = std::max(nearPlane, bottom);
  // When the top row looks above the horizon, the far plane alone limits the range.
  farZ = std::min(farPlane, ahead(top) ? top : inf);
  return farZ > nearZ;
}

}  // namespace Engine
