/*
 * Decides from horizontal movement on screen whether a unit looks left, and mirrors its sprites to
 * match. Each late update compares the position now with last_, which OnFirstFrame seeds so that
 * the first comparison has a real start. FaceTowards runs the same test from the unit to a target.
 */
#include "platform/engine/anim/Facing.h"

#include <cmath>

namespace Engine {

bool Facing::FacesLeft(const Camera* camera, Vector3 from, Vector3 to, bool left, float deadZonePixels) {
  float dx = to.x - from.x;
  float deadZone = 1e-4f;
  // Without a camera the test falls back to world x, with a tiny threshold in world units instead
  // of pixels.
  if (camera) {
    const Vector3 a = camera->WorldToScreenPoint(from), b = camera->WorldToScreenPoint(to);
    // A point level with or behind the camera has no usable screen x, so the facing stays.
    if (a.z <= 0 || b.z <= 0) return left;
    dx = b.x - a.x;
    deadZone = deadZonePixels;
  }
  if (std::abs(dx) < deadZone) return left;
  return dx < 0;
}

void Facing::FaceTowards(Vector3 target) {
  Turn(FacesLeft(Camera::Main(), GetTransform().Position(), target, left_, deadZonePixels));
}

void Facing::Snap() { last_ = GetTransform().Position(); }

void Facing::OnFirstFrame() { Snap(); }

void Facing::OnLateUpdate() {
  const Vector3 now = GetTransform().Position();
  Turn(FacesLeft(Camera::Main(), last_, now, left_, deadZonePixels));
  last_ = now;
}

void Facing::Turn(bool left) {
  // The sprite search below runs only when the facing really changes.
  if (left == left_) return;
  left_ = left;
  for (auto* sprite : Object().GetComponentsInChildren<SpriteRenderer>(true)) sprite->flipX = left_;
}

}  // namespace Engine
