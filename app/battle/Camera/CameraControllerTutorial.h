#pragma once

#include "app/battle/Camera/CameraController.h"

// The scripted tutorial battle's camera: its steps make it follow, move and
// zoom; the player pans and zooms only while a step allows it.
class CameraControllerTutorial : public CameraController {
 public:
  Engine::Ref<Engine::GameObject> targetFollower;
  bool isActiveFollow = false;
  bool IsCanControl = false;
  Tween::Handle MoveTween;

  void SetFollowTarget(Engine::GameObject& target, float time);
  void RemoveFollowTarget();
  void MoveToTarget(Engine::Vector3 position, float time, float delay);
  void DoZoom(float value, float time);

  void OnDragged(const SwipeRecord& swipe) override;
  void OnRelease(int InputID) override;
  void DoLateUpdate() override;
};
