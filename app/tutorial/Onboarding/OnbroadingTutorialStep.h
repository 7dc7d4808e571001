#pragma once

#include "app/tutorial/ClickListener.h"
#include "app/tutorial/Onboarding/OnboardingSteps.h"
#include "platform/engine/SceneObject.h"

class ButtonMark;
class OnBroadingTutorial;

// One onboarding step as it runs: its authored data and how far it has got.
class OnbroadingTutorialStep {
 public:
  explicit OnbroadingTutorialStep(const OnboardingStepData& data) : data_(data) {}

  // Remembers the controller and reports the step to analytics.
  void SetUp(OnBroadingTutorial& controller);
  // One frame: the delay first (real seconds), then the kind's own work.
  void OnUpdate(float realDelta);
  bool IsDone() const { return isDone_; }
  // Lets go of the button it waited for and puts it back (not from inside that button's click).
  void Finish();

 private:
  void Act();
  void Spotlight(bool onPause);
  void SpotlightOnGround();
  void UpgradeGold();
  void FastWorkerSkill();
  void WaitForClick();
  void OnMarkClicked();

  OnboardingStepData data_;
  OnBroadingTutorial* controller_ = nullptr;
  bool isDone_ = false;
  float curTime_ = 0;
  Engine::Ref<ButtonMark> temp_;
  ClickListener click_;  // leaves the button with the step, and the step goes with its controller
};
