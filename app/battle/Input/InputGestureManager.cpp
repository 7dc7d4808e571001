/*
 * Connects gesture events to the camera and to the battlefield's tap events. Releases are followed
 * from the first frame until destruction, while taps and drags come and go with observer signals
 * through the Init and Remove methods. A nonzero subscription id doubles as the flag that a group
 * is on.
 */
#include "app/battle/Input/InputGestureManager.h"

#include "app/battle/Camera/IngameCameraManager.h"
#include "app/battle/FrontConstains.h"
#include "app/framework/Observer.h"

void InputGestureManager::OnFirstFrame() {
  // Used without a check, so gestureController must be set before the first frame.
  release_ = gestureController->ReleasedTouch.Subscribe([this](int id) { OnRelease(id); });
  Observer::RegisterSignalsWithoutParam(EventID::_0_INPUTTAP, [this] { InitInputTap(); });
  Observer::RegisterSignalsWithoutParam(EventID::_0_REMOVEINPUTTAP, [this] { RemoveInputTap(); });
  Observer::RegisterSignalsWithoutParam(EventID::_0_INPUTDRAG, [this] { InitInputDrag(); });
  Observer::RegisterSignalsWithoutParam(EventID::_0_REMOVEINPUTDRAG, [this] { RemoveInputDrag(); });
}

void InputGestureManager::OnDestroy() {
  RemoveInputTap();
  RemoveInputDrag();
  if (gestureController && release_) gestureController->ReleasedTouch.Unsubscribe(release_);
  release_ = 0;
}

void InputGestureManager::InitInputTap() {
  // A second switch-on stops here; subscribing again would deliver each tap twice and lose the
  // first id.
  if (tap_ || !gestureController) return;
  tap_ = gestureController->Tapped.Subscribe([this](const TapRecord& t) { OnTap(t); });
  // Presses are switched together with taps, so the camera hears of them only while taps are on.
  press_ = gestureController->Pressed.Subscribe([this](const SwipeRecord& s) { OnPress(s); });
}

void InputGestureManager::RemoveInputTap() {
  if (!tap_) return;
  if (gestureController) {
    gestureController->Tapped.Unsubscribe(tap_);
    gestureController->Pressed.Unsubscribe(press_);
  }
  // Cleared even if the controller is gone, so that InitInputTap can subscribe anew.
  tap_ = press_ = 0;
}

void InputGestureManager::InitInputDrag() {
  if (drag_ || !gestureController) return;
  drag_ = gestureController->Dragged.Subscribe([this](const SwipeRecord& s) { OnDrag(s); });
  // The wheel zooms as a pinch does, and is switched with the drags.
  wheel_ = Engine::Input::OnZoom([this](float factor, Engine::Vector2) {
    if (cameraMove) cameraMove->OnWheel(factor);
  });
}

void InputGestureManager::RemoveInputDrag() {
  if (!drag_) return;
  if (gestureController) gestureController->Dragged.Unsubscribe(drag_);
  Engine::Input::Unsubscribe(wheel_);
  drag_ = 0;
  wheel_ = 0;
}

void InputGestureManager::OnPress(const SwipeRecord& swipe) {
  if (cameraMove) cameraMove->OnPress(swipe);
}

void InputGestureManager::OnDrag(const SwipeRecord& swipe) {
  if (!cameraMove) return;
  if (IsActive) cameraMove->OnDragged(swipe);
  // Runs even while IsActive is false: a drag then stops the camera's tween without moving the
  // camera through OnDragged.
  cameraMove->StopTweenCamera();
}

void InputGestureManager::OnRelease(int inputID) {
  if (cameraMove) cameraMove->OnRelease(inputID);
}

void InputGestureManager::OnTap(const TapRecord& tap) {
  const Engine::Camera* camera = IngameCameraManager::CameraIngame.Get();
  if (!camera) return;
  // The point of release counts, not that of the press.
  const auto ground =
      FrontConstains::GetWorldPosFromScreenPos({tap.ReleasePosition.x, tap.ReleasePosition.y, 0}, *camera);
  if (!ground) return;  // above the horizon: nothing there to tap
  // Without a callback the hit is empty and the tap goes to the ground.
  const SiteHit hit = closestBuildArena ? closestBuildArena(*ground) : SiteHit{};
  if (hit.site) {
    // A site that takes no build still uses up the tap, so it does not reach the ground behind it.
    if (hit.buildable) TapOnBuildArena.Raise(hit.site);
    return;
  }
  TapOnGround.Raise(*ground);
}
