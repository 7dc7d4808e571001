#pragma once

#include "platform/engine/ui/ValueControl.h"

namespace Engine {

class RectTransform;

// A value between minValue and maxValue set by pressing or dragging along the
// slider's rectangle. The fill is anchored from the start to the value, the
// handle at the value (both usually children of the slider).
class Slider : public ValueControl {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  RectTransform* fillRect = nullptr;
  RectTransform* handleRect = nullptr;

  float NormalizedValue() const;
  void UpdateVisuals() override;

  void OnPointerDown(const PointerEvent& e) override;

 protected:
  float Allowed(float value) const override;
  void FollowPointer(Vector2 screen) override;
};

}  // namespace Engine
