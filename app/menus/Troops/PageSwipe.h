#pragma once

#include <functional>

#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/EventSystem.h"

// A sideways swipe over the area, by finger or mouse: reports how far it went when it ends.
class PageSwipe : public Engine::Component, public Engine::PointerHandler {
 public:
  std::function<void(float)> onSwipe;  // pixels, positive to the right

  bool WantsDrag() const override { return true; }
  void OnEndDrag(const Engine::PointerEvent& e) override {
    if (onSwipe) onSwipe(e.position.x - e.pressPosition.x);
  }
};
