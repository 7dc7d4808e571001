#include "app/battle/Sites/ScreenPlacement.h"

#include <algorithm>

Engine::Vector2 CanvasPointOver(const Engine::Camera& camera, const Engine::RectTransform& panel, Engine::Vector3 world,
                                float lift, float drop) {
  const Engine::Vector3 screen = camera.WorldToScreenPoint(world);
  const Engine::Canvas* canvas = panel.RootCanvas();
  if (!canvas) return {screen.x, screen.y + lift};
  const float scale = canvas->ScaleFactor();
  Engine::Vector2 at{screen.x / scale, screen.y / scale + lift};
  const Engine::Vector2 size = canvas->Size(), half = panel.sizeDelta * 0.5f;
  if (at.y + half.y > size.y) at.y -= lift + drop;
  at.x = std::clamp(at.x, half.x, std::max(half.x, size.x - half.x));
  at.y = std::clamp(at.y, half.y, std::max(half.y, size.y - half.y));
  return at;
}
