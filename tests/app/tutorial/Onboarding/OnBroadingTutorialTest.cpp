// The onboarding waiting for a marked button: the click finishes the step, and a guide gone
// away leaves no listener behind on the button.
#include "app/tutorial/Onboarding/OnBroadingTutorial.h"

#include <gtest/gtest.h>

#include "app/tutorial/Marks/ButtonMark.h"
#include "platform/engine/World.h"
#include "tests/app/tutorial/QuietBattle.h"

namespace {

class OnBroadingTutorialTest : public ::testing::Test {
 protected:
  // A marked button and an onboarding whose one step waits for it.
  OnBroadingTutorial& Start() {
    auto& object = world.CreateObject("Upkeep");
    button = &object.AddComponent<Engine::Button>();
    auto& mark = object.AddComponent<ButtonMark>();
    mark.ButtonType = HighLightMarkType::UP_KEEP;
    mark.Btn = button;
    OnBroadingTutorial& tutorial = OnBroadingTutorial::Create(world, battle);
    OnboardingStepData wait;
    wait.StepType = OnbroadingStepType::WAIT_FOR_CLICK;
    wait.HighLightArenaType = HighLightMarkType::UP_KEEP;
    tutorial.ArrTutorialOnbroading = {{0, 0, {wait, wait}}};
    return tutorial;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      world.RunFirstFrames();
      world.RunUpdates();
      world.RunLateUpdates();
      world.FinishFrame();
    }
  }

  QuietBattle battle;
  Engine::World world;
  Engine::Button* button = nullptr;
};

TEST_F(OnBroadingTutorialTest, AClickOnTheMarkedButtonFinishesTheStep) {
  OnBroadingTutorial& tutorial = Start();
  Frames(3);
  ASSERT_EQ(button->onClick.size(), 1u);
  button->Click();
  Frames(2);
  EXPECT_EQ(tutorial.CurIndex(), 1);
  EXPECT_EQ(button->onClick.size(), 1u);  // the first step's listener went; the second step's came
}

TEST_F(OnBroadingTutorialTest, AGoneOnboardingLeavesNoListenerOnTheButton) {
  OnBroadingTutorial& tutorial = Start();
  Frames(3);
  ASSERT_EQ(button->onClick.size(), 1u);
  world.Destroy(tutorial.Object());
  Frames(1);
  EXPECT_TRUE(button->onClick.empty());
  button->Click();  // reaches nothing that has gone
}

}  // namespace
