#pragma once

#include <vector>

#include "app/battle/Input/TouchEvent.h"
#include "app/framework/Singleton.h"
#include "platform/engine/Input.h"

// The battle's per-finger touches: presses that land on the interface are
// dropped; moves and releases always pass. The mouse's left button is a
// finger; its pan buttons arrive as one more finger, kPanButtonFinger.
class PointerInputManager : public Singleton<PointerInputManager> {
 public:
  static constexpr int kPanButtonFinger = -1;

  TouchEvent<const Engine::Touch&> PressedTouch, DraggedTouch, ReleasedTouch;

  static bool IsPointerOverUIObject(const Engine::Touch& touch) { return touch.overUi; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnPan(const Engine::PanGesture& pan);
  std::vector<Engine::InputSubscription> subscriptions_;
  bool panButtonDown_ = false;
};
