#include "platform/engine/ui/Button.h"

#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"

namespace Engine {

bool Button::IsInteractable() const {
  if (!interactable || !IsActiveAndEnabled()) return false;
  for (const Transform* t = &GetTransform(); t; t = t->Parent()) {
    if (const auto* g = t->Object().GetComponent<CanvasGroup>(); g && !g->interactable) return false;
  }
  return true;
}

void Button::Click() {
  if (!IsInteractable()) return;
  const auto callbacks = onClick;  // a callback may change the list
  for (const auto& c : callbacks) c();
}

void Button::OnPointerDown(const PointerEvent& e) {
  if (!IsInteractable()) return;
  pressed_ = true;
  if (targetGraphic)
    targetGraphic->color = Color(targetGraphic->color.r * 0.8f, targetGraphic->color.g * 0.8f,
                                 targetGraphic->color.b * 0.8f, targetGraphic->color.a);
  const auto callbacks = onPressDown;
  for (const auto& c : callbacks) c(e.position);
}

void Button::OnPointerUp(const PointerEvent&) {
  if (!pressed_) return;
  pressed_ = false;
  if (targetGraphic)
    targetGraphic->color = Color(targetGraphic->color.r / 0.8f, targetGraphic->color.g / 0.8f,
                                 targetGraphic->color.b / 0.8f, targetGraphic->color.a);
  const auto callbacks = onPressRelease;
  for (const auto& c : callbacks) c();
}

void Button::OnPointerClick(const PointerEvent&) { Click(); }

}  // namespace Engine
