/*
 * Converts screen pixels into a UI element's anchored position and puts the element there again on
 * every late update. Place takes the point from Source if it gives one, then from World, then from
 * Screen, and adds the bob on top.
 */
#include "app/tutorial/ScreenAnchor.h"

#include <cmath>

#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/UiBuilder.h"

// Subtracts the anchor's place in the parent from the local point: in a 400 by 200 area starting
// at 0,0 with anchorMin 0.5,0.5, the local point 250,120 gives 50,20. Without a parent rectangle
// or a canvas the result is zero.
Engine::Vector2 AnchoredPointOf(const Engine::RectTransform& element, Engine::Vector2 screen) {
  const Engine::Transform* parent = element.Object().GetTransform().Parent();
  const auto* frame = parent ? parent->Object().GetComponent<Engine::RectTransform>() : nullptr;
  Engine::Vector2 point;
  Engine::Rect area;
  if (frame) {
    point = frame->ScreenToLocal(screen);
    area = frame->LocalRect();
  } else if (const Engine::Canvas* canvas = element.RootCanvas()) {
    // Hung from the canvas's root, which covers the screen from its lower left.
    point = screen / canvas->ScaleFactor();
    area = {0, 0, canvas->Size().x, canvas->Size().y};
  } else {
    return {};
  }
  return point - Engine::Vector2{area.x + element.anchorMin.x * area.width, area.y + element.anchorMin.y * area.height};
}

ScreenAnchor& ScreenAnchor::Create(Engine::GameObject& parent, const std::string& name, const std::string& picture,
                                   Engine::Vector2 size, Engine::Vector2 tip, Engine::Vector2 bob) {
  Engine::GameObject& object = Engine::CreateUi(parent, name, {{0, 0}, {0, 0}, size, {}, tip});
  // The picture must not take the taps meant for the button under it.
  Engine::AddImage(object, LayoutSprite(picture)).raycastTarget = false;
  auto& anchor = object.AddComponent<ScreenAnchor>();
  anchor.Bob = bob;
  object.SetActive(false);
  return anchor;
}

// Pinning clears World, but a Source that gives a point still wins.
void ScreenAnchor::ShowAt(Engine::Vector2 screen) {
  Object().SetActive(true);
  Pin(screen);
}

void ScreenAnchor::Hide() { Object().SetActive(false); }

bool ScreenAnchor::Shown() const { return Object().ActiveSelf(); }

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
  // A short lift and press, about twice a second, on real time (it moves on while time stands still).
  const float phase = static_cast<float>(std::fmod(Engine::Time::UnscaledElapsed() * 2.2, 1.0));
  // Rises over the first 0.3 of the cycle and sinks over the rest: phase 0.15 gives half of Bob,
  // 0.3 all of it, 0.65 half again.
  const Engine::Vector2 lift = Bob * (phase < 0.3f ? phase / 0.3f : 1 - (phase - 0.3f) / 0.7f);
  if (!screen) {
    // Nothing to follow: it only bobs where its layout put it.
    if (!home_) home_ = rect->AnchoredPosition();
    // Measured from the stored home and not from the current position, or the lifts would add up
    // and the element would drift.
    rect->SetAnchoredPosition(*home_ + lift);
    return;
  }
  rect->SetAnchoredPosition(AnchoredPointOf(*rect, *screen) + Offset + lift);
}
