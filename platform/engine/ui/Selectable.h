#pragma once

#include <functional>

#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/EventSystem.h"

namespace Engine {

class Graphic;

// Base of the pressable controls (buttons, toggles, sliders, scroll bars).
// Not interactable, it ignores touches and its graphics draw greyed; under a
// canvas group that is not interactable it only ignores them. While a finger
// holds it, it shrinks a little about its pivot (set pressedScale to 1 for a
// full-screen catcher) and its target graphic (else its own) darkens.
class Selectable : public Component, public PointerHandler {
 public:
  bool interactable = true;
  Graphic* targetGraphic = nullptr;  // tinted while pressed; none: the element's own graphic
  Color pressedTint{0.8f, 0.8f, 0.8f, 1};
  float pressedScale = 0.95f;  // 1: no shrinking
  bool clickSound = true;

  // Every control's click sound: the game connects it to its sound player.
  static std::function<void(Selectable&)> onClickSound;

  bool IsInteractable() const;
  bool IsPressed() const { return pressed_; }

  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;

 protected:
  void PlayClickSound();
  void OnDisable() override { Release(); }

 private:
  void Release();
  bool pressed_ = false;
  Graphic* tinted_ = nullptr;
  Color releasedColour_;
  Vector3 releasedScale_;
};

}  // namespace Engine
