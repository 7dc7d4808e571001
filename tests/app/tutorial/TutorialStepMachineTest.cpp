/*
 * Exercises the step machine alone, with no game or overlay. Script fills it with steps, installs
 * callbacks that record what happens, and starts it; Frames then feeds it a chosen time step and
 * boss state. Tests compare the recorded runs and logged keys with exact frame numbers, so a
 * change in hand-over timing shows up here.
 */
#include "app/tutorial/TutorialStepMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TutorialStep Step(TUTORIAL_STEP_TYPE type, float delay = 0, std::string key = "") {
  TutorialStep step;
  step.Step = type;
  step.StepDelayTime = delay;
  step.KeyTutorialAnalytic = std::move(key);
  return step;
}

// A machine whose handlers record each run as "index@frame" and finish a step when told.
struct Script {
  TutorialStepMachine machine;
  std::vector<std::string> runs, logged;
  int frame = 0;
  bool finishSteps = true;
  bool finished = false;

  // The callbacks capture this, so a Script must stay where it was built and not be copied or
  // moved.
  explicit Script(std::vector<TutorialStep> steps) {
    machine.Tutorials = std::move(steps);
    machine.OnSetUp = [this](const TutorialStep& s) { logged.push_back(s.KeyTutorialAnalytic); };
    machine.RunHandler = [this](TutorialStep& s) {
      runs.push_back(std::to_string(machine.CurStepIndex) + "@" + std::to_string(frame));
      // NONE is left unfinished, which lets a test hold the machine at a chosen index.
      if (finishSteps && s.Step != TUTORIAL_STEP_TYPE::NONE) s.IsDone = true;
    };
    machine.OnFinished = [this] { finished = true; };
    machine.Begin();
    machine.IsActive = true;
  }
  // The same delta and boss state apply to each frame of one call; the frame count carries on
  // between calls.
  void Frames(int n, float delta = 1.0f / 60, bool bossDown = false) {
    for (int i = 0; i < n; ++i) {
      ++frame;
      machine.Update(delta, bossDown);
    }
  }
};

constexpr auto kText = TUTORIAL_STEP_TYPE::SHOW_TEXT;
constexpr auto kHold = TUTORIAL_STEP_TYPE::NONE;  // never finishes
constexpr auto kBoss = TUTORIAL_STEP_TYPE::CHECK_BOSS_DEAD;

TEST(TutorialStepMachine, DoneStepsHandOverOneFrameLater) {
  Script s({Step(kText), Step(kText), Step(kText)});
  s.Frames(6);
  // Run in frame 1, handed over in 2, the next runs in 3, and so on; then the machine stops.
  EXPECT_EQ(s.runs, (std::vector<std::string>{"0@1", "1@3", "2@5"}));
  EXPECT_TRUE(s.finished);
  EXPECT_FALSE(s.machine.IsActive);
}

TEST(TutorialStepMachine, ADelayRunsOutOnTheGivenClockBeforeTheHandler) {
  Script s({Step(kText, 1.5f)});
  // The third frame brings the delay to zero but does not run the handler, which waits for frame
  // 4. Halves are exact in floating point, so no remainder blurs the count.
  s.Frames(3, 0.5f);  // 1.5 s counted down over three frames
  EXPECT_TRUE(s.runs.empty());
  s.Frames(1, 0.5f);
  EXPECT_EQ(s.runs, (std::vector<std::string>{"0@4"}));
}

TEST(TutorialStepMachine, NothingRunsWhileInactive) {
  Script s({Step(kText)});
  s.machine.IsActive = false;
  s.Frames(5);
  EXPECT_TRUE(s.runs.empty());
}

TEST(TutorialStepMachine, SetUpLogsOnlyTheStepsWithAKey) {
  Script s({Step(kText, 0, "_01"), Step(kText), Step(kText, 0, "_02")});
  // Six frames take all three steps through at two frames each. The callback records any key it
  // gets, so the machine itself must skip the empty one.
  s.Frames(6);
  EXPECT_EQ(s.logged, (std::vector<std::string>{"_01", "_02"}));
}

TEST(TutorialStepMachine, TheBossFallingJumpsToItsStepInTheSameFrame) {
  std::vector<TutorialStep> steps(8, Step(kHold));
  steps[6] = Step(kBoss, 0, "_boss");
  Script s(std::move(steps));
  // Starts at index 3 so that the boss step at 6 lies ahead. Two quiet frames pass, then the third
  // both jumps and runs step 6, giving "6@3".
  s.machine.CurStepIndex = 3;
  s.Frames(2);
  s.Frames(1, 1.0f / 60, true);
  EXPECT_EQ(s.machine.CurStepIndex, 6);
  EXPECT_EQ(s.runs.back(), "6@3");
  EXPECT_EQ(s.logged.back(), "_boss");
  EXPECT_FALSE(s.machine.IsNeedCheckBossDie);
}

TEST(TutorialStepMachine, ABossStepAlreadyPassedOnlyDisarmsTheJump) {
  std::vector<TutorialStep> steps(8, Step(kHold));
  steps[2] = Step(kBoss);
  Script s(std::move(steps));
  // The boss step at index 2 is behind, and the machine must not go back to it.
  s.machine.CurStepIndex = 5;
  s.Frames(1, 1.0f / 60, true);
  EXPECT_EQ(s.machine.CurStepIndex, 5);
  EXPECT_FALSE(s.machine.IsNeedCheckBossDie);
}

TEST(TutorialStepMachine, WithoutABossStepTheCheckStaysArmed) {
  Script s({Step(kHold), Step(kHold)});
  // With no boss step to find, the check is not used up even after three frames with the boss
  // down.
  s.Frames(3, 1.0f / 60, true);
  EXPECT_EQ(s.machine.CurStepIndex, 0);
  EXPECT_TRUE(s.machine.IsNeedCheckBossDie);
}

}  // namespace
