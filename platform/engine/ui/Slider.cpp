/*
 * Maps a pointer's place along the slider to a value in its range, and the value back to anchors.
 */
#include "platform/engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ui/Canvas.h"

namespace Engine {

float Slider::NormalizedValue() const {
  // Equal ends would divide by zero. A falling range works: from 10 to 0, value 4 gives -6 / -10 =
  // 0.6.
  return maxValue == minValue ? 0 : std::clamp((Value() - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

float Slider::Allowed(float value) const {
  // std::clamp needs the lower bound first, and minValue may be the larger.
  const float v = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
  return wholeNumbers ? std::round(v) : v;
}

void Slider::UpdateVisuals() {
  const float n = NormalizedValue();
  if (fillRect) track.Span(*fillRect, 0, n);
  if (handleRect) track.Span(*handleRect, n, n);
}

void Slider::FollowPointer(Vector2 screen) {
  const auto* area = GetComponent<RectTransform>();
  if (!area || !IsInteractable()) return;
  SetValue(minValue + (maxValue - minValue) * track.Fraction(*area, screen));
}

void Slider::OnPointerDown(const PointerEvent& e) {
  Selectable::OnPointerDown(e);
  FollowPointer(e.position);
}

}  // namespace Engine
