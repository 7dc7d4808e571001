#include "app/tutorial/ScreenAnchor.h"

#include <cmath>

#include "platform/engine/Time.h"

Engine::Vector2 CanvasPointOf(const Engine::RectTransform& element, Engine::Vector2 screen) {
  const Engine::Canvas* canvas = element.RootCanvas();
  const float scale = canvas ? canvas->ScaleFactor() : 1;
  return {screen.x / scale, screen.y / scale};
}

void ScreenAnchor::Place() {
  auto* rect = Object().GetComponent<Engine::RectTransform>();
  if (!rect) return;
  std::optional<Engine::Vector2> screen = Screen;
  if (World && Battle) {
    const Engine::Vector3 at = Battle->ToScreen(*World);
    screen = Engine::Vector2{at.x, at.y};
  }
  Engine::Vector2 asked;
  if (Source && Source(asked)) screen = asked;
  // A short press and lift, about twice a second, on real time.
  const float phase = static_cast<float>(std::fmod(Engine::Time::UnscaledElapsed() * 2.2, 1.0));
  const float bob = Bob * (phase < 0.3f ? phase / 0.3f : 1 - (phase - 0.3f) / 0.7f);
  const Engine::Vector2 lift{bob * 0.6f, -bob};
  if (!screen) {
    // Nothing to follow: it only bobs where its layout put it.
    if (!home_) home_ = rect->AnchoredPosition();
    rect->SetAnchoredPosition(*home_ + lift);
    return;
  }
  rect->SetAnchoredPosition(CanvasPointOf(*rect, *screen) + Offset + lift);
}
