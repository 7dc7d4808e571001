/*
 * Turns touches, wheel steps and the intro into motion of the rig and the camera's field of view.
 * Input handlers move the ground anchors CurTouchPos and NewTouchPos and the pinch distances;
 * DoLateUpdate then closes those gaps a little each frame, which gives the smoothing. OnFirstFrame
 * must run before touches arrive, because they are scaled by screenSize. Pan and zoom steps end in
 * ClampRig, while Follow and the tweens set the position directly.
 */
#include "app/battle/Camera/CameraController.h"

#include <algorithm>
#include <exception>

#include "app/battle/FrontConstains.h"
#include "app/framework/GameManager.h"
#include "app/framework/LoadingScene.h"
#include "app/framework/Observer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Tweens.h"

using Engine::Vector2;
using Engine::Vector3;

void CameraController::OnFirstFrame() {
  screenSize = {static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height())};
  if (LoadingScene::InstanceExists()) LoadingScene::Instance()->OnHideBg([this] { OnStartGame(); }, LifeToken());
}

void CameraController::OnStartGame() {
  try {
    if (RequestPlay) RequestPlay();
    const bool battleGround =
        !GameManager::InstanceExists() || GameManager::Instance()->MapMode == MapMode::BattleGround;
    // Captures by value because on the longer route it runs after OnStartGame has returned, as the
    // first flight's completion. With the default timings the battleground intro takes 1 + 1.5 =
    // 2.5 seconds, and the route by Enemy takes 5.
    const auto home = [this, battleGround] {
      Engine::DoMove(*cacheTransform, Home, moveDuration)
          .SetEase(EaseMoveCmr)
          .SetDelay(battleGround ? delayMove : delayMove1)
          .OnComplete([this] { EndIntro(); });
    };
    if (battleGround) {
      home();
    } else {
      Engine::DoMove(*cacheTransform, Enemy, moveDuration).SetEase(EaseMoveCmr).SetDelay(delayMove).OnComplete(home);
    }
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("The battle intro failed: ") + e.what());
    if (RequestPlay) RequestPlay();
    EndIntro();
  }
}

void CameraController::EndIntro() {
  Observer::CallSignalsWithoutParam(EventID::_INGAME_START_GAME);
  Observer::CallSignalsWithoutParam(EventID::_0_INPUTTAP);
  Observer::CallSignalsWithoutParam(EventID::_0_INPUTDRAG);
  if (HideBlockMoveCamera) HideBlockMoveCamera();
}

std::optional<Vector3> CameraController::GroundUnder(Vector2 screen) const {
  return FrontConstains::GetWorldPosFromScreenPos({screen.x, screen.y, 0}, *GameCamera);
}

void CameraController::OnPress(const SwipeRecord& swipe) {
  // A finger already counted (a doubled delivery) must not count twice.
  if (!counted_.insert(swipe.InputId).second) return;
  if (const auto ground = GroundUnder(swipe.EndPosition)) CurTouchPos = *ground;
  const Vector2 p = swipe.EndPosition.Scaled({1 / screenSize.x, 1 / screenSize.y});
  // inputCount is updated last, so here it still holds the count before this finger: the first
  // finger sets ScreenPos_1, a later one starts a pinch.
  if (inputCount <= 0) {
    ScreenPos_1 = p;
  } else {
    ScreenPos_2 = p;
    // Equal distances start the pinch without a jump. With a field of view of 30, fingers 0.3
    // apart spreading to 0.5 aim at 30 + 10 * (0.3 - 0.5) = 28.
    curDistance = distance = distancex = Vector2::Distance(ScreenPos_2, ScreenPos_1);
    indexOfIput2 = swipe.InputId;
    curZoom = GameCamera->fieldOfView;
  }
  isPress = true;
  NewTouchPos = CurTouchPos;
  inputCount = static_cast<int>(counted_.size());
}

void CameraController::OnDragged(const SwipeRecord& swipe) {
  if (!counted_.count(swipe.InputId)) return;
  const Vector2 p = swipe.EndPosition.Scaled({1 / screenSize.x, 1 / screenSize.y});
  const bool second = swipe.InputId == indexOfIput2;
  if (inputCount > 1) {
    (second ? ScreenPos_2 : ScreenPos_1) = p;
    distance = Vector2::Distance(ScreenPos_2, ScreenPos_1);
  } else {
    ScreenPos_1 = p;
  }
  const auto ground = GroundUnder(swipe.EndPosition);
  if (!ground) return;
  NewTouchPos = *ground;
  if (inputCount > 1) {
    // With both anchors on one point a pinch does not pan. The point stored per finger lets
    // OnRelease hand over to the finger that stays.
    CurTouchPos = *ground;
    (second ? WorldPos_2 : WorldPos_1) = *ground;
  }
}

void CameraController::OnRelease(int InputID) {
  // Releases of presses this controller never counted (on the interface, a
  // third finger, before the intro) leave the count alone.
  if (!counted_.erase(InputID)) {
    if (counted_.empty()) isPress = false;
    return;
  }
  if (inputCount > 1) {
    const Vector3 other = InputID == indexOfIput2 ? WorldPos_1 : WorldPos_2;
    CurTouchPos = NewTouchPos = other;
    inputCount = static_cast<int>(counted_.size());
    return;
  }
  isPress = false;
  inputCount = 0;
  // Clears the distances, which stops the zoom where it is, but leaves the anchors alone, so the
  // pan glides on at the slower smooth rate.
  DoReset();
}

void CameraController::OnWheel(float factor) {
  if (inputCount > 1 || factor <= 0) return;  // a pinch zooms by its own fingers
  if (std::abs(distancex - distance) <= epsilon) {
    curZoom = GameCamera->fieldOfView;
    curDistance = distance = distancex = 0;
  }
  const float aimed = curZoom + zoomsensitive * (curDistance - distance);
  // From 30, a factor of 1.25 aims at 24 and sets distance to 0.6. A second notch before that
  // settles gives 19.2, held at minZoom 20, so distance becomes 1 and never asks for more than the
  // limits allow.
  const float target = std::clamp(aimed / factor, minZoom, maxZoom);
  distance = curDistance - (target - curZoom) / zoomsensitive;
}

void CameraController::DoReset() {
  WorldPos_1 = WorldPos_2 = {};
  ScreenPos_1 = ScreenPos_2 = {};
  curDistance = distance = distancex = 0;
}

void CameraController::DoUpdate() {
  if (!IsDoAfterMoveCamera) return;
  TimeDo -= Engine::Time::UnscaledDeltaTime();
  if (TimeDo > 0) return;
  // Taken out first, so a callback that calls MoveCamera adds to a fresh list and not to the one
  // being walked.
  auto callbacks = std::move(DoAfterMoveCamera);
  DoAfterMoveCamera.clear();
  IsDoAfterMoveCamera = false;
  for (auto& callback : callbacks) {
    if (callback) callback();
  }
}

// The camera keeps its feel whatever the game's speed, and pans in a pause.
void CameraController::DoLateUpdate() {
  const float dt = Engine::Time::UnscaledDeltaTime();
  if ((CurTouchPos - NewTouchPos).SqrLength() > epsilon) {
    // The rate is squared below: at 60 frames a second a held finger closes (25 / 60)² = 17% of
    // the gap per frame, a released one 6%.
    const float rate = (isPress ? smoothWhenDrag : smooth) * dt;
    const Vector3 c = Vector3::Lerp(CurTouchPos, NewTouchPos, rate * rate);
    const Vector3 d = CurTouchPos - c;
    CurTouchPos = c;
    const Vector3 p = cacheTransform->Position();
    const Vector3 q = Vector3::Lerp(p, p + d, sensitive * dt);
    const Vector3 m = q - p;
    // The ground under a still finger shifts with the rig, so both anchors shift too; otherwise
    // the rig's own step would count as finger motion.
    CurTouchPos += m;
    NewTouchPos += m;
    cacheTransform->SetPosition(q);
    ClampRig();
  }
  if (std::abs(distancex - distance) > epsilon) {
    distancex = distancex + (distance - distancex) * std::clamp(dt * zoomSpeed, 0.0f, 1.0f);
    GameCamera->fieldOfView = std::clamp(curZoom + zoomsensitive * (curDistance - distancex), minZoom, maxZoom);
    ClampRig();  // zooming out at an edge must not look past the ground
  }
  if (TargetToMove) Follow(dt);
}

void CameraController::Follow(float dt) {
  if (TimeDelayMoveToTarget < 1) {
    TimeDelayMoveToTarget += dt;
    return;
  }
  if (!OnFocus) {
    // OnFocus lets this run once per target, so the countdown in DoUpdate is not restarted every
    // frame.
    IsDoAfterMoveCamera = true;
    TimeDo = 2;
    OnFocus = true;
  }
  cacheTransform->SetPosition(TargetToMove->GetTransform().Position());
  TimeIntervalMoveToTarget += dt;
  if (TimeIntervalMoveToTarget < TimeMoveToTarget) return;
  if (HideBlockMoveCamera) HideBlockMoveCamera();
  TargetToMove = {};
  TimeDelayMoveToTarget = TimeIntervalMoveToTarget = 0;
  OnFocus = false;
}

void CameraController::ClampRig() {
  FitBoundsToGround();
  Vector3 q = cacheTransform->Position();
  q.x = std::clamp(q.x, -RestrictionMinBound.x, RestrictionMinBound.x);
  q.z = std::clamp(q.z, -RestrictionMinBound.z, RestrictionMinBound.z);
  cacheTransform->SetPosition(q);
}

void CameraController::FitBoundsToGround() {
  // The camera keeps its pose relative to the rig, so the corner offsets change only with the zoom
  // and an unchanged field of view needs no new fit.
  if (GroundArea.width <= 0 || GameCamera->fieldOfView == fittedFov_) return;
  fittedFov_ = GameCamera->fieldOfView;
  const Vector3 rig = cacheTransform->Position();
  float halfWidth = 0, nearest = 0, farthest = 0;
  for (const Vector2 corner : {Vector2{0, 0}, Vector2{screenSize.x, 0}, Vector2{0, screenSize.y}, screenSize}) {
    const auto ground = GroundUnder(corner);
    if (!ground) {  // the view reaches the horizon: no pan keeps it on the ground
      RestrictionMinBound = {};
      return;
    }
    const Vector3 offset = *ground - rig;
    halfWidth = std::max(halfWidth, std::abs(offset.x));
    nearest = std::min(nearest, offset.z);
    farthest = std::max(farthest, offset.z);
  }
  // One bound serves both directions, so the tighter edge decides: ground from -50 to 50 with
  // halfWidth 20 gives 30. A view wider than the ground gives 0, which holds the rig at the centre
  // and keeps std::clamp's limits in order.
  RestrictionMinBound.x = std::max(0.0f, std::min(GroundArea.xMax() - halfWidth, -GroundArea.x - halfWidth));
  RestrictionMinBound.z = std::max(0.0f, std::min(GroundArea.yMax() - farthest, -GroundArea.y + nearest));
}

void CameraController::MoveCamera(Vector3 position, float duration, float /*delay*/, std::function<void()> callback) {
  DoAfterMoveCamera.push_back(std::move(callback));
  CameraTween = Engine::DoMove(*cacheTransform, position, duration).SetEase(EaseMoveCmr);
}

void CameraController::StopTweenCamera() { CameraTween.Kill(); }
