/*
 * Turns screen rectangles in pixels into panel anchors, which are fractions of the screen. One
 * component compares the safe area every frame and refits its own list of panels; the other fits
 * each panel as it registers and refits them all when its own size changes.
 */
#include "app/framework/ScreenAdaptation/SafeArea.h"

#include <algorithm>

#include "platform/engine/Screen.h"

using Engine::Rect;
using Engine::Screen;

void FitToScreenRect(Engine::RectTransform& panel, Rect area) {
  const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
  // On a screen 1000 pixels wide, an area with x 50 and width 900 gives anchors 0.05 and 0.95.
  panel.anchorMin = {area.x / w, area.y / h};
  panel.anchorMax = {(area.x + area.width) / w, (area.y + area.height) / h};
}

void ScaleCanvasNotch::OnUpdate() {
  const Rect safe = Screen::SafeArea();
  const Rect r{safe.x, 0, safe.width, static_cast<float>(Screen::Height())};
  // The compared rectangle always has full height, so a purely vertical change of the safe area
  // does not trigger a refit.
  if (r == lastSafeArea) return;
  for (auto* panel : parentPanel) {
    if (panel) FitToScreenRect(*panel, r);
  }
  // Listeners run from a copy, so one may change the list while being called; lastSafeArea still
  // holds the previous rectangle during the calls.
  const auto listeners = OnChangedNotchRect;
  for (const auto& l : listeners) l(r);
  lastSafeArea = r;
}

Rect ScaleCanvasNotchManager::Area() const {
  const Rect safe = Screen::SafeArea();
  // With neither flag set the last return applies, the same as width only.
  if (isWidthControl && isHeightControl) return safe;
  if (isHeightControl) return {0, safe.y, static_cast<float>(Screen::Width()), safe.height};
  return {safe.x, 0, safe.width, static_cast<float>(Screen::Height())};
}

void ScaleCanvasNotchManager::AddRect(Engine::RectTransform& inRect) {
  FitToScreenRect(inRect, Area());
  parentPanel.emplace_back(&inRect);
}

void ScaleCanvasNotchManager::OnUpdate() {
  const auto* own = GetComponent<Engine::RectTransform>();
  const Engine::Vector2 size =
      own ? own->CanvasRect().Size()
          : Engine::Vector2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
  if (size == lastSize_) return;
  // The size starts at -1, which marks that no real size has been seen yet.
  const bool first = lastSize_.x < 0;
  lastSize_ = size;
  if (first) return;  // panels were fitted when they registered
  auto& panels = parentPanel;
  // Destroyed panels are dropped first, because the loop below dereferences every entry.
  panels.erase(std::remove_if(panels.begin(), panels.end(), [](const auto& p) { return !p.Exists(); }), panels.end());
  for (auto& p : panels) FitToScreenRect(*p, Area());
}

void ScaleCanvasNotchElem::OnFirstFrame() {
  if (rectParent && ScaleCanvasNotchManager::InstanceExists())
    ScaleCanvasNotchManager::Instance()->AddRect(*rectParent);
}
