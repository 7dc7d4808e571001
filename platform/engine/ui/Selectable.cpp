/*
 * Gives a control its pressed look and takes it back on release or when it is disabled. pressed_
 * pairs the two steps, so the saved colour and scale are restored once per press.
 */
#include "platform/engine/ui/Selectable.h"

#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"

namespace Engine {

std::function<void(Selectable&)> Selectable::onClickSound;

bool Selectable::IsInteractable() const {
  if (!interactable || !IsActiveAndEnabled()) return false;
  for (const Transform* t = &GetTransform(); t; t = t->Parent()) {
    if (const auto* g = t->Object().GetComponent<CanvasGroup>(); g && !g->interactable) return false;
  }
  return true;
}

void Selectable::OnPointerDown(const PointerEvent&) {
  // A second press while held must not save the darkened colour and shrunken scale as the resting
  // ones.
  if (!IsInteractable() || pressed_) return;
  pressed_ = true;
  // Kept until release, so the same graphic is restored even if targetGraphic changes meanwhile.
  tinted_ = targetGraphic ? targetGraphic : GetComponent<Graphic>();
  if (tinted_) {
    releasedColour_ = tinted_->color;
    const Color c = releasedColour_;
    tinted_->color = {c.r * pressedTint.r, c.g * pressedTint.g, c.b * pressedTint.b, c.a * pressedTint.a};
  }
  releasedScale_ = GetTransform().localScale;
  GetTransform().localScale = releasedScale_ * pressedScale;
}

void Selectable::OnPointerUp(const PointerEvent&) { Release(); }

void Selectable::Release() {
  // Interactability is not asked here: a control switched off while held still gets its look back.
  if (!pressed_) return;
  pressed_ = false;
  if (tinted_) tinted_->color = releasedColour_;
  tinted_ = nullptr;
  GetTransform().localScale = releasedScale_;
}

void Selectable::PlayClickSound() {
  if (clickSound && onClickSound) onClickSound(*this);
}

}  // namespace Engine
