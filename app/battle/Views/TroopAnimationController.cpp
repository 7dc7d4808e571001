/*
 * Steers a ClipAnimator from movement updates, attack or passive triggers and the animator's own
 * clip-finished callback. CurIndex is the clip those paths last chose and isMoving_ the movement
 * state last acted on, so a clip is faded only on a change and a running attack is left alone
 * while movement stays the same. Init resets both for a reused view.
 */
#include "app/battle/Views/TroopAnimationController.h"

#include <algorithm>

#include "platform/engine/views/SimMath.h"

void TroopAnimationController::OnCreate() {
  if (!ShaderAnimator) ShaderAnimator = Object().GetComponent<Engine::ClipAnimator>();
  if (ShaderAnimator) finishedHandler_ = ShaderAnimator->OnClipFinished([this](int clip) { OnAnimDone(clip); });
}

void TroopAnimationController::OnDestroy() {
  // Zero means no handler was registered. Removing it matters because the callback captures this.
  if (ShaderAnimator && finishedHandler_) ShaderAnimator->RemoveClipFinished(finishedHandler_);
}

void TroopAnimationController::Init() {
  IsActive = true;
  isMoving_ = false;
  curSpeed_ = Sim::Fixed::Zero();
  CurIndex = AnimationSateParamDefine::SS_Idle;
  if (!ShaderAnimator) return;
  ShaderAnimator->speed = 1;
  ShaderAnimator->Play(CurIndex);
  ShaderAnimator->Restart();
}

void TroopAnimationController::FadeTo(int clip) {
  if (ShaderAnimator) ShaderAnimator->CrossFade(clip, kFade);
}

void TroopAnimationController::UpdateAnimation(const Sim::MoveComp& move) {
  if (!IsActive) return;
  const bool moving = move.IsMoving;
  if (moving != isMoving_) {
    isMoving_ = moving;
    CurIndex = moving ? AnimationSateParamDefine::SS_Move : AnimationSateParamDefine::SS_Idle;
    FadeTo(CurIndex);
  }
  curSpeed_ = moving ? move.CurSpeed : Sim::Fixed::Zero();
  const float speed = Engine::ToFloat(curSpeed_);
  // Playback never drops below normal: with moveAnimBrake at 4, speed 6 plays at 1.5 and speed 2
  // at 1.
  if (ShaderAnimator) ShaderAnimator->speed = speed == 0 ? 1 : std::max(1.0f, speed / moveAnimBrake);
}

void TroopAnimationController::TriggerAttackAnim(int index) {
  if (!IsActive) return;
  if (index == CurIndex) {
    if (ShaderAnimator) ShaderAnimator->Restart();
  } else {
    CurIndex = index;
    FadeTo(index);
  }
  // If the unit is still moving, the next UpdateAnimation sees a change and fades back to the
  // walk.
  isMoving_ = false;
}

void TroopAnimationController::TriggerPassive(int index) {
  if (index != -1) TriggerAttackAnim(index);
}

void TroopAnimationController::OnAnimDone(int clip) {
  // A skill ends as an attack does: a unit frozen on its last skill frame reads as a bug.
  if (clip != AnimationSateParamDefine::SS_Attack && clip != AnimationSateParamDefine::SS_Skill) return;
  // A clip that has been replaced must not force idle. After OnDie CurIndex is -1, so a late
  // attack ending matches nothing.
  if (!IsActive || clip != CurIndex) return;
  CurIndex = AnimationSateParamDefine::SS_Idle;
  FadeTo(CurIndex);
}

void TroopAnimationController::PlayVictory() {
  FadeTo(AnimationSateParamDefine::SS_Victory);
  IsActive = false;
}

void TroopAnimationController::PlayDefeat() {
  FadeTo(AnimationSateParamDefine::SS_Idle);
  IsActive = false;
}

void TroopAnimationController::OnDie() {
  isMoving_ = false;
  FadeTo(AnimationSateParamDefine::SS_Die);
  CurIndex = -1;
}
