/*
 * Turns raw touches into gesture events: a press opens a Gesture, moves extend it and may raise
 * Dragged, and a release closes it and may raise Tapped. The subscriptions last from OnCreate to
 * OnDestroy.
 */
#include "app/battle/Input/GestureController.h"

#include <cmath>

void GestureController::OnCreate() {
  Singleton::OnCreate();
  if (!IsRegisteredInstance() || !inputManager) return;
  pressed_ = inputManager->PressedTouch.Subscribe([this](const Engine::Touch& t) { OnPressed(t); });
  dragged_ = inputManager->DraggedTouch.Subscribe([this](const Engine::Touch& t) { OnDragged(t); });
  released_ = inputManager->ReleasedTouch.Subscribe([this](const Engine::Touch& t) { OnReleased(t); });
}

void GestureController::OnDestroy() {
  if (inputManager) {
    // Ids start at 1, so an id still at 0 removes nothing.
    inputManager->PressedTouch.Unsubscribe(pressed_);
    inputManager->DraggedTouch.Unsubscribe(dragged_);
    inputManager->ReleasedTouch.Unsubscribe(released_);
  }
  Singleton::OnDestroy();
}

void GestureController::OnPressed(const Engine::Touch& touch) {
  // While two fingers are tracked a further press is ignored, and its later moves find no gesture.
  if (activeGestures.size() >= 2) return;
  const auto [it, added] =
      activeGestures.insert_or_assign(touch.fingerId, Gesture(touch.fingerId, touch.position, touch.time));
  Pressed.Raise(it->second.Swipe());
}

void GestureController::OnDragged(const Engine::Touch& touch) {
  auto it = activeGestures.find(touch.fingerId);
  if (it == activeGestures.end()) return;
  Gesture& g = it->second;
  g.Submit(touch.position, touch.time);
  if (g.TravelDistance() >= minDragDistance && std::abs(g.Held()) > minDragDuration) Dragged.Raise(g.Swipe());
}

void GestureController::OnReleased(const Engine::Touch& touch) {
  // Raised for untracked fingers as well, before the lookup can return.
  ReleasedTouch.Raise(touch.fingerId);
  auto it = activeGestures.find(touch.fingerId);
  if (it == activeGestures.end()) return;
  // Copied and erased before Tapped is raised, so handlers no longer find the finger in
  // activeGestures.
  Gesture g = it->second;
  activeGestures.erase(it);
  g.Submit(touch.position, touch.time);
  // The pan buttons only pan; a click of them is no tap.
  if (g.Held() <= maxTapDuration && touch.fingerId != PointerInputManager::kPanButtonFinger) Tapped.Raise(g.Tap());
}
