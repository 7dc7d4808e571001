/*
 * Shrinks the button on a live press and restores it on release, each new tween replacing the one
 * before so that quick taps do not fight over the scale.
 */
#include "app/menus/EffectClickButton.h"

#include "platform/engine/Tweens.h"

void EffectClickButton::OnPointerDown(const Engine::PointerEvent& e) {
  const bool live = IsInteractable();
  Button::OnPointerDown(e);
  if (!live) return;
  if (EffectType == ButtonEffectType::SCALE) ScaleTo(0.9f);
  MenuAudio::Play(Type);
}

void EffectClickButton::OnPointerUp(const Engine::PointerEvent& e) {
  Button::OnPointerUp(e);
  if (EffectType == ButtonEffectType::SCALE) ScaleTo(1);
}

void EffectClickButton::OnDisable() {
  Button::OnDisable();
  // Killed before the reset, or a running tween could overwrite the full scale.
  Tween::KillTarget(&GetTransform());
  GetTransform().localScale = Engine::Vector3::One();
}

void EffectClickButton::ScaleTo(float scale) {
  Tween::KillTarget(&GetTransform());
  Engine::DoScale(GetTransform(), Engine::Vector3::One() * scale, 0.1f).SetUnscaled();
}
