#pragma once

#include <functional>
#include <vector>

#include "platform/engine/ui/Selectable.h"

namespace Engine {

// A pressable element: press, release and click (release over the button
// without a drag in between).
class Button : public Selectable {
 public:
  std::vector<std::function<void()>> onClick;
  std::vector<std::function<void(Vector2)>> onPressDown;
  std::vector<std::function<void()>> onPressRelease;

  // Clicks as a touch would.
  void Click();

  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnPointerClick(const PointerEvent& e) override;
};

}  // namespace Engine
