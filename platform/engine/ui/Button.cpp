/*
 * Runs the callback lists of a button for press, release and click, each from a copy so that a
 * callback may change its list.
 */
#include "platform/engine/ui/Button.h"

namespace Engine {

void Button::Click() {
  if (!IsInteractable()) return;
  PlayClickSound();
  const auto callbacks = onClick;  // a callback may change the list
  for (const auto& c : callbacks) c();
}

void Button::OnPointerDown(const PointerEvent& e) {
  if (!IsInteractable()) return;
  Selectable::OnPointerDown(e);
  const auto callbacks = onPressDown;
  for (const auto& c : callbacks) c(e.position);
}

void Button::OnPointerUp(const PointerEvent& e) {
  // Release asks for a press in progress, not for IsInteractable as the other two do.
  if (!IsPressed()) return;
  Selectable::OnPointerUp(e);
  const auto callbacks = onPressRelease;
  for (const auto& c : callbacks) c();
}

void Button::OnPointerClick(const PointerEvent&) { Click(); }

}  // namespace Engine
