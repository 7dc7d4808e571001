#include "app/battle/Sites/ScreenPlacement.h"

#include <algorithm>

namespace {

// The HUD the menus keep clear of, in canvas units (y up): the troop cards, the skills and the
// gold mine reach this high, and the order buttons stand this far in from the right edge.
constexpr float kHudBottomRow = 190;
constexpr float kOrderColumn = 140;

}  // namespace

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

Engine::Vector2 MenuPointOver(const Engine::Camera& camera, const Engine::RectTransform& panel, Engine::Vector3 world,
                              float lift) {
  Engine::Vector2 at = CanvasPointOver(camera, panel, world, lift, lift);
  const Engine::Canvas* canvas = panel.RootCanvas();
  if (!canvas) return at;
  const Engine::Vector2 size = canvas->Size(), half = panel.sizeDelta * 0.5f;
  // Whole on the screen comes first, on a screen too small for both.
  at.y = std::min(std::max(at.y, kHudBottomRow + half.y), std::max(half.y, size.y - half.y));
  at.x = std::max(std::min(at.x, size.x - kOrderColumn - half.x), half.x);
  return at;
}
