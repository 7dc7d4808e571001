#pragma once

#include <functional>
#include <vector>

#include "app/tutorial/TutorialStep.h"

// Walks the first battle's steps one at a time: sets a step up, lets its delay run out on real
// time, runs its handler each frame until the handler marks it done, then moves on. As soon as
// the boss is down it jumps once to the first CHECK_BOSS_DEAD step, abandoning the current one.
class TutorialStepMachine {
 public:
  std::vector<TutorialStep> Tutorials;  // never empty
  int CurStepIndex = 0;
  bool IsActive = false;
  bool IsNeedCheckBossDie = true;

  // Called when a step is set up (its analytics key), when a step runs, and after the last one.
  std::function<void(const TutorialStep&)> OnSetUp;
  std::function<void(TutorialStep&)> RunHandler;
  std::function<void()> OnFinished;

  // Sets up the first step; nothing runs until IsActive.
  void Begin();
  // One frame: `deltaTime` real seconds since the last; `bossDown` whether the boss's health is
  // at or below zero in the current frame.
  void Update(float deltaTime, bool bossDown);
  TutorialStep& Current() { return Tutorials[static_cast<std::size_t>(CurStepIndex)]; }

 private:
  void SetUp(int index);
  void JumpToBossDeath();
};
