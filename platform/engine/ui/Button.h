#pragma once

#include <functional>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/EventSystem.h"

namespace Engine {

class Graphic;

// A pressable element: press, release and click (release over the button
// without a drag in between). Not interactable, or under a canvas group that
// is not, it ignores touches.
class Button : public Component, public PointerHandler {
 public:
  bool interactable = true;
  Graphic* targetGraphic = nullptr;  // darkened while pressed
  std::vector<std::function<void()>> onClick;
  std::vector<std::function<void(Vector2)>> onPressDown;
  std::vector<std::function<void()>> onPressRelease;

  bool IsInteractable() const;
  bool IsPressed() const { return pressed_; }
  // Clicks as a touch would.
  void Click();

  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnPointerClick(const PointerEvent& e) override;

 private:
  bool pressed_ = false;
};

}  // namespace Engine
