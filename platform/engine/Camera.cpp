/*
 * Converts points between world, camera and pixel space, and turns pixels back into rays for
 * picking. A world point goes through WorldToView and then ViewToScreen, which scales it by
 * PixelsPerUnit; viewport values are the same pixels divided by the current Screen size. Cameras
 * sit in a shared registry only while enabled, and Main and ActiveCameras choose from it by depth.
 */
#include "platform/engine/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Screen.h"
#include "platform/engine/world/Registry.h"

namespace Engine {
namespace {

// Degrees times pi / 360 is half the angle in radians. A 60 degree view gives tan(30°) = 0.577,
// half the view's height one unit ahead.
float TanHalf(const Camera& c) { return std::tan(c.fieldOfView * 3.14159265f / 360.0f); }

float HalfHeight() { return static_cast<float>(Screen::Height()) / 2; }

}  // namespace

float Camera::Aspect() const { return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()); }

Vector3 Camera::WorldToView(Vector3 world) const {
  const Transform& t = GetTransform();
  return t.Rotation().Inverse() * (world - t.Position());
}

float Camera::PixelsPerUnit(float viewDepth) const {
  if (orthographic) return HalfHeight() / (orthographicSize > 0 ? orthographicSize : 1);
  // On a 720 pixel high screen at 60 degrees, depth 10 gives 360 / 5.77 = 62.4 pixels per unit.
  // Only a depth near zero is replaced, to avoid dividing by it; a negative depth gives a negative
  // scale, so callers must check z before using a point behind the camera.
  return HalfHeight() / (TanHalf(*this) * (std::abs(viewDepth) < 1e-6f ? 1e-6f : viewDepth));
}

Vector3 Camera::ViewToScreen(Vector3 v) const {
  const float k = PixelsPerUnit(v.z);
  return {static_cast<float>(Screen::Width()) / 2 + v.x * k, HalfHeight() + v.y * k, v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewToScreen(WorldToView(world)); }

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 s = WorldToScreenPoint(world);
  return {s.x / static_cast<float>(Screen::Width()), s.y / static_cast<float>(Screen::Height()), s.z};
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
  if (orthographic) {
    const Transform& t = GetTransform();
    const float hh = orthographicSize;
    const Vector3 offset{(viewport.x * 2 - 1) * hh * Aspect(), (viewport.y * 2 - 1) * hh, 0};
    // Orthographic rays are parallel: the viewport point moves the origin, not the direction.
    return {t.Position() + t.Rotation() * offset, t.Forward()};
  }
  const float th = TanHalf(*this);
  const Vector3 local{(viewport.x * 2 - 1) * th * Aspect(), (viewport.y * 2 - 1) * th, 1};
  const Transform& t = GetTransform();
  return {t.Position(), (t.Rotation() * local).Normalized()};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  return ViewportPointToRay(
      {screen.x / static_cast<float>(Screen::Width()), screen.y / static_cast<float>(Screen::Height())});
}

void Camera::OnEnable() { Registry<Camera>::Add(this); }
void Camera::OnDisable() { Registry<Camera>::Remove(this); }

std::vector<Camera*> Camera::ActiveCameras() {
  auto list = Registry<Camera>::All();
  // Stable, so cameras of equal depth keep their registry order.
  std::stable_sort(list.begin(), list.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return list;
}

Camera* Camera::Main() {
  Camera* best = nullptr;
  for (Camera* c : Registry<Camera>::All()) {
    if (!best || c->depth < best->depth) best = c;
  }
  return best;
}

}  // namespace Engine
