/*
 * Declares the layer between raw touches and their routing, with the thresholds that decide what
 * is reported.
 */
#pragma once

#include <map>

#include "app/battle/Input/Gesture.h"
#include "app/battle/Input/PointerInputManager.h"
#include "app/framework/Singleton.h"

// Keeps one gesture per finger (two at most) and tells presses, drags and taps apart.
class GestureController : public Singleton<GestureController> {
 public:
  // Must be set before OnCreate runs, or nothing is subscribed.
  Engine::Ref<PointerInputManager> inputManager;
  // In seconds, like minDragDuration; minDragDistance is in pixels of travelled path. A drag must
  // pass both minimums.
  float maxTapDuration = 0.2f;
  float minDragDuration = 0.2f;
  float minDragDistance = 0.2f;
  std::map<int, Gesture> activeGestures;

  TouchEvent<const SwipeRecord&> Pressed, Dragged;
  TouchEvent<const TapRecord&> Tapped;
  // Carries the finger id.
  TouchEvent<int> ReleasedTouch;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnPressed(const Engine::Touch& touch);
  void OnDragged(const Engine::Touch& touch);
  void OnReleased(const Engine::Touch& touch);
  int pressed_ = 0, dragged_ = 0, released_ = 0;
};
