// The menu tutorial's steps over a bare menu: popups on a stack, a marked button.
#include "app/tutorial/Menu/TutorialMenuController.h"

#include <gtest/gtest.h>

#include "app/framework/Popup/PopupManager.h"
#include "app/tutorial/HighLightArena.h"
#include "app/tutorial/Marks/ButtonMark.h"
#include "platform/engine/World.h"
#include "tests/app/tutorial/WorldFrames.h"
#include "platform/engine/ui/UiBuilder.h"

namespace {

// A step with all else at its defaults; a test then sets just the fields its kind reads.
TutorialMenuStep Step(TUTORIAL_MENU_STEP_TYPE kind) {
  TutorialMenuStep step;
  step.Step = kind;
  return step;
}

// Each test gets its own world with a popup manager in it. Open puts screens on the stack, Run
// starts a tutorial over them, and Frames lets it work; curStepIndex then tells how far it came.
class TutorialMenuControllerTest : public ::testing::Test {
 protected:
  // Needed before the first Open, which reaches the manager through its static instance.
  void SetUp() override { world.CreateObject("PopupManager").AddComponent<PopupManager>(); }

  // The order of calls is the order on the stack: the screen opened last is on top.
  PopupBase& Open(PUType type) {
    auto& popup = world.CreateObject(ToString(type)).AddComponent<PopupBase>();
    popup.type = type;
    PopupManager::Instance()->Push(popup);
    return popup;
  }
  // Runs these steps from the first; a none step at the end holds the tutorial there.
  template <class... Steps>
  TutorialMenuController& Run(Steps... given) {
    std::vector<TutorialMenuStep> steps;
    (steps.push_back(std::move(given)), ...);
    // Gives the index a place to rest: after one given step is done, curStepIndex reads 1 and
    // stays there.
    steps.push_back(Step(TUTORIAL_MENU_STEP_TYPE::NONE));
    TutorialMenuController& tutorial = TutorialMenuController::Build(world);
    tutorial.Tutorials = std::move(steps);
    // The controller is started by hand here: the list goes in first, then the first step is set
    // up against it, and only then is the controller marked ready to run.
    tutorial.Tutorials[0].SetUp(tutorial);
    tutorial.isReady = true;
    return tutorial;
  }
  void Frames(int n) { RunWorldFrames(world, n); }
  // A tutorial waiting for a marked button, a few frames on.
  TutorialMenuController& WaitFor(HighLightMarkType kind) {
    TutorialMenuStep wait = Step(TUTORIAL_MENU_STEP_TYPE::WAIT_BUTTON_CLICK);
    wait.HighLightArenaType = kind;
    TutorialMenuController& tutorial = Run(std::move(wait));
    // Time for the step to find its mark and take hold of the button before a test looks at it.
    Frames(3);
    return tutorial;
  }

  Engine::World world;
};

TEST_F(TutorialMenuControllerTest, ClosingDownToTheMainMenuClosesTheTroopScreenOverIt) {
  PopupBase& menu = Open(PUType::MAINMENU);
  PopupBase& troops = Open(PUType::SHOP_TROOP);
  TutorialMenuStep close = Step(TUTORIAL_MENU_STEP_TYPE::CHECK_CURPU_TO_CLOSE);
  close.PuType = PUType::MAINMENU;
  // Both screens are already open, so the troop screen is above the named one when the step first
  // runs.
  TutorialMenuController& tutorial = Run(std::move(close));
  Frames(3);
  EXPECT_FALSE(troops.IsOpen());
  EXPECT_TRUE(menu.IsOpen());
  // With the troop screen gone the main menu is on top, which ends the step and moves on to the
  // closing none step.
  EXPECT_EQ(tutorial.curStepIndex, 1);
}

TEST_F(TutorialMenuControllerTest, ClosingDownToAScreenAlreadyOnTopWaits) {
  Open(PUType::MAINMENU);
  TutorialMenuStep close = Step(TUTORIAL_MENU_STEP_TYPE::CHECK_CURPU_TO_CLOSE);
  close.PuType = PUType::MAINMENU;
  TutorialMenuController& tutorial = Run(std::move(close));
  Frames(3);
  // Nothing lies over the main menu, so there is nothing to close and the step does not count as
  // done; it holds the tutorial at 0.
  EXPECT_EQ(tutorial.curStepIndex, 0);
}

TEST_F(TutorialMenuControllerTest, HidingTheSpotlightInNoTimeShrinksItAtOnce) {
  TutorialMenuStep hide = Step(TUTORIAL_MENU_STEP_TYPE::HIGH_LIGHT_ARENA);
  hide.IsEnable = false;
  TutorialMenuController& tutorial = Run(Step(TUTORIAL_MENU_STEP_TYPE::GRAY_BACKGROUND), std::move(hide));
  // Run builds the first step without this flag. Setting it now is still in time, as no frame has
  // run yet.
  tutorial.Tutorials[0].IsEnable = true;
  // A size other than zero, so that the zero size checked below can come only from the hiding
  // step.
  tutorial.HighLight->SetSize({300, 200});
  Frames(4);
  // Both given steps are done: 0 darkens, 1 hides the spotlight, and 2 is the none step.
  EXPECT_EQ(tutorial.curStepIndex, 2);
  EXPECT_TRUE(tutorial.HighLight->Object().ActiveSelf());  // the darkening stays
  EXPECT_EQ(tutorial.HighLight->myRect->sizeDelta, Engine::Vector2{});
}

// A menu button marked for the step, on a screen of its own.
struct MarkedButton {
  // Kept so that a test can check that the button went back to the parent it came from.
  Engine::GameObject* screen;
  Engine::Button* button;
};

// The mark is how a waiting step finds the button: it looks for the kind and then works on Btn, so
// both must be set before the tutorial runs.
MarkedButton Marked(Engine::World& world, HighLightMarkType kind) {
  Engine::GameObject& screen = Engine::CreateCanvas(world.CreateObject("Menu"), {1280, 720}, 0.5f, 0);
  Engine::GameObject& object = Engine::CreateUi(screen, "Slot", Engine::UiBox::At({0.5f, 0.5f}, {176, 236}));
  auto& button = object.AddComponent<Engine::Button>();
  auto& mark = object.AddComponent<ButtonMark>();
  mark.ButtonType = kind;
  mark.Btn = &button;
  return {&screen, &button};
}

TEST_F(TutorialMenuControllerTest, TheMarkedButtonRisesOverTheBlockerAndItsClickEndsTheStep) {
  const MarkedButton slot = Marked(world, HighLightMarkType::ADD_TROOP_MAIN_MENU);
  TutorialMenuController& tutorial = WaitFor(HighLightMarkType::ADD_TROOP_MAIN_MENU);
  // While waited for, the button is moved out of its own screen to sit beside the tutorial's own
  // button.
  EXPECT_EQ(slot.button->Object().GetTransform().Parent(), tutorial.myButton->Object().GetTransform().Parent());
  slot.button->Click();
  Frames(2);
  EXPECT_EQ(tutorial.curStepIndex, 1);
  // Finishing the step undoes both changes it made to the menu: the button is back under its
  // screen, and the tutorial's listener is off it.
  EXPECT_EQ(slot.button->Object().GetTransform().Parent(), &slot.screen->GetTransform());
  EXPECT_TRUE(slot.button->onClick.empty());
}

TEST_F(TutorialMenuControllerTest, ATutorialLeftHalfWayGivesTheButtonBackWithoutItsListener) {
  const MarkedButton slot = Marked(world, HighLightMarkType::PURCHASE);
  TutorialMenuController& tutorial = WaitFor(HighLightMarkType::PURCHASE);
  ASSERT_EQ(slot.button->onClick.size(), 1u);
  // The step is still waiting, so the clean-up cannot come from a click; it has to happen as the
  // tutorial goes.
  world.Destroy(tutorial.Object());
  // One frame lets the destruction take effect before the button is looked at.
  Frames(1);
  EXPECT_TRUE(slot.button->onClick.empty());
  EXPECT_EQ(slot.button->Object().GetTransform().Parent(), &slot.screen->GetTransform());
  slot.button->Click();  // reaches nothing that has gone
}

}  // namespace
