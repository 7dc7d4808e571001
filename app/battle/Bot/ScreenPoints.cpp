/*
 * Projects world points through the main camera to screen points and tells whether they lie within
 * the screen; without a camera there is no point.
 */
#include "app/battle/Bot/ScreenPoints.h"

#include "platform/engine/Screen.h"
#include "platform/engine/views/SimMath.h"

namespace ScreenBotPoints {

std::optional<Engine::Vector2> GroundPoint(Sim::FixedVector3 ground) {
  Engine::Vector3 world = Engine::ToVector3(ground);
  world.y = 0;
  return WorldPoint(world);
}

std::optional<Engine::Vector2> WorldPoint(Engine::Vector3 world) {
  const Engine::Camera* camera = Engine::Camera::Main();
  if (!camera) return std::nullopt;
  const Engine::Vector3 p = camera->WorldToScreenPoint(world);
  // Points nearer than the near plane or behind the camera have no usable projection.
  if (p.z <= camera->nearClip) return std::nullopt;
  return Engine::Vector2{p.x, p.y};
}

bool OnScreen(Engine::Vector2 point) {
  return Engine::Rect(0, 0, static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height()))
      .Contains(point);
}

}  // namespace ScreenBotPoints
