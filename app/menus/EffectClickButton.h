#pragma once

#include "app/menus/MenuAudio.h"
#include "platform/engine/ui/Button.h"

enum class ButtonEffectType { NONE = 0, SCALE = 1 };

// A menu button with press feedback: while pressed it shrinks to 0.9 (on real time) and the
// press plays its sound; a disabled or non-interactable button neither shrinks nor sounds.
class EffectClickButton : public Engine::Button {
 public:
  MenuSound Type = MenuSound::ClickUI;
  ButtonEffectType EffectType = ButtonEffectType::SCALE;

  EffectClickButton() {
    pressedScale = 1;  // the feedback below replaces the base's
    clickSound = false;
  }

  void OnPointerDown(const Engine::PointerEvent& e) override;
  void OnPointerUp(const Engine::PointerEvent& e) override;

 protected:
  void OnDisable() override;

 private:
  void ScaleTo(float scale);
};
