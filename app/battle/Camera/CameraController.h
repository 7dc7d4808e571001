#pragma once

#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "app/battle/Input/Gesture.h"
#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tween.h"

// The battle camera's rig: the intro flight, one-finger pan with smoothing
// and bounds, two-finger (and wheel) zoom by field of view, tweened moves
// and a timed follow of a target. The rig stands on the ground; the camera
// hangs behind and above it, pitched down, never turned.
class CameraController : public Engine::Component {
 public:
  Engine::Ref<Engine::Camera> GameCamera;
  Engine::Transform* cacheTransform = nullptr;
  // The rig's x stays within ±x and its z within ±z.
  Engine::Vector3 RestrictionMinBound;
  // The ground the view must stay on; when set, RestrictionMinBound follows
  // the zoom so that no corner of the screen looks past it.
  Engine::Rect GroundArea;

  float sensitive = 1;
  float smoothWhenDrag = 25;
  float smooth = 15;
  float epsilon = 0.01f;
  Engine::Vector3 CurTouchPos, NewTouchPos;
  bool isPress = false;
  float minZoom = 20;
  float maxZoom = 40;
  float zoomSpeed = 30;
  float zoomsensitive = 10;
  float curZoom = 0;
  int inputCount = 0;
  int indexOfIput2 = 0;
  Engine::Vector2 ScreenPos_1, ScreenPos_2;
  Engine::Vector3 WorldPos_1, WorldPos_2;
  float curDistance = 0, distance = 0, distancex = 0;
  Engine::Vector2 screenSize;

  float TimeMoveToTarget = 2;
  Engine::Ref<Engine::GameObject> TargetToMove;
  float TimeIntervalMoveToTarget = 0;
  float TimeDelayMoveToTarget = 0;
  bool OnFocus = false;

  Engine::Vector3 Home, Enemy;
  Tween::Ease EaseMoveCmr = Tween::Ease::InOutSine;
  float moveDuration = 1.5f;
  float delayMove = 1;
  float delayMove1 = 1;
  Tween::Handle CameraTween;
  std::vector<std::function<void()>> DoAfterMoveCamera;
  bool IsDoAfterMoveCamera = false;
  float TimeDo = 0;

  // What the intro asks of the battle around it (the player control's PLAY
  // request, the HUD's camera blocker); unset ones are skipped.
  std::function<void()> RequestPlay;
  std::function<void()> HideBlockMoveCamera;

  void OnStartGame();
  virtual void OnPress(const SwipeRecord& swipe);
  virtual void OnDragged(const SwipeRecord& swipe);
  virtual void OnRelease(int InputID);
  // The wheel: factor > 1 zooms in, through the same smoothing as a pinch.
  void OnWheel(float factor);
  void DoUpdate();
  virtual void DoLateUpdate();
  void DoReset();
  void MoveCamera(Engine::Vector3 position, float duration, float delay, std::function<void()> callback);
  void StopTweenCamera();
  // Refits RestrictionMinBound to GroundArea at the camera's field of view.
  void FitBoundsToGround();

 protected:
  void OnFirstFrame() override;

 private:
  void EndIntro();
  std::optional<Engine::Vector3> GroundUnder(Engine::Vector2 screen) const;
  void ClampRig();
  void Follow(float dt);
  std::set<int> counted_;  // the fingers inputCount counts
  float fittedFov_ = -1;
};
