#pragma once

#include "app/framework/HighLightMarkType.h"
#include "app/tutorial/Marks/MarkRegistry.h"
#include "platform/engine/Math.h"
#include "platform/engine/ui/Button.h"

// A button a guide step may wait for. While a step waits for it, it is lifted onto the guide's
// canvas, over the darkening and the touch blocker, where it keeps its place on the screen.
class ButtonMark : public MarkRegistry<ButtonMark> {
 public:
  HighLightMarkType ButtonType = HighLightMarkType::NONE;
  Engine::Button* Btn = nullptr;

  // Moves the mark under `guide` at that child index, at the same place on the screen.
  void Lift(Engine::Transform& guide, int index);
  // Puts a lifted mark back under its former parent, as it was.
  void DoReset();
  bool Lifted() const { return cacheParent.Exists(); }

 private:
  struct Place {
    Engine::Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
    int index = 0;
  };
  Engine::Ref<Engine::GameObject> cacheParent;
  Place place_;
};
