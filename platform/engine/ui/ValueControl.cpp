/*
 * Stores a control's number, redraws its parts and calls the listeners when the number really
 * changed.
 */
#include "platform/engine/ui/ValueControl.h"

namespace Engine {

void ValueControl::Set(float value, bool notify) {
  const float v = Allowed(value);
  const bool changed = v != value_;
  value_ = v;
  UpdateVisuals();
  if (!changed || !notify) return;
  // Looping over a copy lets a callback add or remove listeners.
  const auto callbacks = onValueChanged;
  for (const auto& c : callbacks) c(v);
}

void ValueControl::OnDrag(const PointerEvent& e) {
  if (IsInteractable()) FollowPointer(e.position);
}

}  // namespace Engine
