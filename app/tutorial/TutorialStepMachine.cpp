/*
 * Walks the step list by index: each update waits out the current step's delay, runs its handler
 * or moves on from a done step. A fallen boss can skip the script ahead to its CHECK_BOSS_DEAD
 * step.
 */
#include "app/tutorial/TutorialStepMachine.h"

void TutorialStepMachine::Begin() { SetUp(CurStepIndex); }

void TutorialStepMachine::SetUp(int index) {
  // The index is not checked, so the list must be filled before Begin.
  TutorialStep& step = Tutorials[static_cast<std::size_t>(index)];
  step.DoneSetup = true;
  step.IsDone = false;
  if (OnSetUp && !step.KeyTutorialAnalytic.empty()) OnSetUp(step);
}

void TutorialStepMachine::JumpToBossDeath() {
  for (std::size_t j = 0; j < Tutorials.size(); ++j) {
    if (Tutorials[j].Step != TUTORIAL_STEP_TYPE::CHECK_BOSS_DEAD) continue;
    // Jumps forward only; a script already there or beyond keeps its place.
    if (CurStepIndex < static_cast<int>(j)) {
      CurStepIndex = static_cast<int>(j);
      SetUp(CurStepIndex);
    }
    IsNeedCheckBossDie = false;
    return;
  }
}

void TutorialStepMachine::Update(float deltaTime, bool bossDown) {
  if (!IsActive) return;
  if (IsNeedCheckBossDie && bossDown) JumpToBossDeath();
  // Fetched after the jump, which may have changed the current step.
  TutorialStep& step = Current();
  if (step.IsDone) {
    if (++CurStepIndex < static_cast<int>(Tutorials.size())) {
      SetUp(CurStepIndex);
    } else {
      --CurStepIndex;  // the last step stays current, done
      IsActive = false;
      if (OnFinished) OnFinished();
    }
    return;
  }
  if (!step.DoneSetup) return;
  if (step.StepDelayTime > 0) {
    step.StepDelayTime -= deltaTime;
    return;
  }
  if (RunHandler) RunHandler(step);
}
