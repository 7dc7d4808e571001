#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/engine/anim/ClipAnimator.h"
#include "simulation/schema/UnitComponents.h"

// Clip indexes of every unit sheet.
struct AnimationSateParamDefine {
  static constexpr int SS_Idle = 0, SS_Move = 1, SS_Attack = 2, SS_Die = 3, SS_Victory = 4, SS_Skill = 5;
};

// Drives a unit's clips: idle or walk as it moves (faster with its pace), an attack or a skill
// when its weapon says so (back to idle once it ends), its death, and the end-of-battle poses,
// after which nothing changes the clip.
class TroopAnimationController : public Engine::Component {
 public:
  static constexpr float kFade = 0.05f;
  Engine::ClipAnimator* ShaderAnimator = nullptr;
  float moveAnimBrake = 4;
  int CurIndex = -1;
  bool IsActive = true;

  void UpdateAnimation(const Sim::MoveComp& move);
  void TriggerAttackAnim(int indexAnimAttack);
  void TriggerPassive(int indexAnimPassive);
  void PlayVictory();
  void PlayDefeat();
  void OnDie();
  // A reused view starts over: idle, accepting changes.
  void Init();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnAnimDone(int clip);
  void FadeTo(int clip);
  Sim::Fixed curSpeed_;
  bool isMoving_ = false;
  int finishedHandler_ = 0;
};
