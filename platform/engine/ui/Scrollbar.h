#pragma once

#include "platform/engine/ui/ValueControl.h"

namespace Engine {

class RectTransform;

// A scroll position 0..1 shown by a handle that takes `Size()` of the bar
// (vertical, bottom to top, unless its track says otherwise). Dragging the
// handle moves it with the finger; pressing the bar elsewhere brings the
// handle's centre there.
class Scrollbar : public ValueControl {
 public:
  RectTransform* handleRect = nullptr;

  Scrollbar() { track.vertical = true; }

  float Size() const { return size_; }
  void SetSize(float size);
  void UpdateVisuals() override;

  void OnPointerDown(const PointerEvent& e) override;

 protected:
  float Allowed(float value) const override;
  void FollowPointer(Vector2 screen) override;

 private:
  float size_ = 0.2f;
  float grab_ = 0;  // where along the handle the finger holds it, -0.5..0.5 of its length
};

}  // namespace Engine
