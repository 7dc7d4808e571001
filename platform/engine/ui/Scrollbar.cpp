/*
 * Places the handle from the value and the size, and turns presses and drags along the bar back
 * into a value. A press on the handle stores the grip, which later drags subtract.
 */
#include "platform/engine/ui/Scrollbar.h"

#include <algorithm>

#include "platform/engine/ui/Canvas.h"

namespace Engine {

float Scrollbar::Allowed(float value) const { return std::clamp(value, 0.0f, 1.0f); }

void Scrollbar::SetSize(float size) {
  size_ = std::clamp(size, 0.0f, 1.0f);
  UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
  if (!handleRect) return;
  const float start = Value() * (1 - size_);
  track.Span(*handleRect, start, start + size_);
}

void Scrollbar::FollowPointer(Vector2 screen) {
  const auto* area = GetComponent<RectTransform>();
  if (!area || !IsInteractable()) return;
  // The finger's place along the bar, less where it holds the handle.
  const float centre = track.Fraction(*area, screen) - grab_ * size_;
  // The handle's start divided by its free travel: centre 0.5 and size 0.2 give 0.4 / 0.8 = 0.5. A
  // full-length handle has no travel, so the division is skipped.
  SetValue(size_ >= 1 ? 0 : (centre - size_ / 2) / (1 - size_));
}

void Scrollbar::OnPointerDown(const PointerEvent& e) {
  Selectable::OnPointerDown(e);
  const auto* area = GetComponent<RectTransform>();
  if (!area || !IsInteractable()) return;
  const float along = track.Fraction(*area, e.position);
  const float start = Value() * (1 - size_);
  const bool onHandle = along >= start && along <= start + size_;
  // With start 0.4 and size 0.2, a press at 0.45 gives -0.25.
  grab_ = onHandle && size_ > 0 ? (along - start) / size_ - 0.5f : 0;
  if (!onHandle) FollowPointer(e.position);
}

}  // namespace Engine
