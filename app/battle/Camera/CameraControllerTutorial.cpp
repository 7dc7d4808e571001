/*
 * Lets scripted steps drive the camera in place of the player's pan and zoom. A follow has two
 * stages: a tween flies the rig to the target, then isActiveFollow turns on and DoLateUpdate keeps
 * closing the gap. While a target is set the base late update is skipped, so the pan cannot pull
 * against the follow.
 */
#include "app/battle/Camera/CameraControllerTutorial.h"

#include "platform/engine/Time.h"
#include "platform/engine/Tweens.h"

void CameraControllerTutorial::SetFollowTarget(Engine::GameObject& target, float time) {
  targetFollower = &target;
  Engine::DoMove(*cacheTransform, target.GetTransform().Position(), time).SetEase(EaseMoveCmr).OnComplete([this] {
    isActiveFollow = true;
  });
}

void CameraControllerTutorial::RemoveFollowTarget() {
  targetFollower = {};
  isActiveFollow = false;
}

void CameraControllerTutorial::MoveToTarget(Engine::Vector3 position, float time, float delay) {
  MoveTween = Engine::DoMove(*cacheTransform, position, time).SetEase(EaseMoveCmr).SetDelay(delay).OnComplete([this] {
    MoveTween = {};
  });
}

void CameraControllerTutorial::DoZoom(float value, float time) { Engine::DoFieldOfView(*GameCamera, value, time); }

void CameraControllerTutorial::OnDragged(const SwipeRecord& swipe) {
  if (isActiveFollow && IsCanControl) RemoveFollowTarget();
  CameraController::OnDragged(swipe);
}

void CameraControllerTutorial::OnRelease(int InputID) {
  CameraController::OnRelease(InputID);
  // Lifting a finger finishes a scripted move at once.
  if (MoveTween.IsActive()) MoveTween.Complete();
}

void CameraControllerTutorial::DoLateUpdate() {
  if (!targetFollower && IsCanControl) CameraController::DoLateUpdate();
  // Both tests are needed: the flight's completion can set isActiveFollow after RemoveFollowTarget
  // has already emptied the target.
  if (isActiveFollow && targetFollower) {
    const Engine::Vector3 rig = cacheTransform->Position();
    cacheTransform->SetPosition(
        Engine::Vector3::Lerp(rig, targetFollower->GetTransform().Position(), 15 * Engine::Time::UnscaledDeltaTime()));
  }
}
