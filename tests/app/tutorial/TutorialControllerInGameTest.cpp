/*
 * Runs the tutorial controller inside a headless game and checks its effects on the text bubbles,
 * drag hand, time scale and battle. The fixture builds the game and overlay around a FakeBattle; a
 * test then fills Machine.Tutorials, runs frames and inspects the result. NONE steps hold the
 * script in place, so a test can look at a state before moving on by setting IsDone itself. The
 * controller keeps removers that point into the battle, so the battle has to outlive the game.
 */
#include "app/tutorial/TutorialControllerInGame.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>

#include "app/tutorial/ScreenAnchor.h"
#include "app/tutorial/TutorialHandDragByTranform.h"
#include "app/tutorial/TutorialOverlay.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "platform/engine/StandardLoaders.h"
#include "platform/engine/Time.h"
#include "tests/app/tutorial/QuietBattle.h"

namespace {

// A battle scene that plays, with order buttons whose release listeners the test can press.
class FakeBattle : public QuietBattle {
 public:
  // Keyed by id, so removing one listener leaves the others' keys valid.
  std::map<int, std::function<void()>> retreatListeners;

  void ReleaseRetreat() {
    // Works on a copy because a listener may unregister itself when called, which would erase the
    // map entry being iterated.
    const auto now = retreatListeners;
    for (const auto& [id, call] : now) call();
  }

  // Only BackToConstruct listeners are kept; other orders get a remover that does nothing. The
  // remover captures this battle's address. Ids are not reused, so calling a remover twice cannot
  // erase a later listener.
  std::function<void()> ListenOrderRelease(Sim::SuperCommandType order, std::function<void()> listener) override {
    if (order != Sim::SuperCommandType::BackToConstruct) return [] {};
    const int id = next++;
    retreatListeners[id] = std::move(listener);
    return [this, id] { retreatListeners.erase(id); };
  }
  void Finish() override { finished = true; }

  bool finished = false;
  int next = 0;
};

// Steps are enabled by default; a test clears IsEnable to get the switching-off form of a step.
TutorialStep Step(TUTORIAL_STEP_TYPE type, float value = 0, std::string text = "") {
  TutorialStep step;
  step.Step = type;
  step.IsEnable = true;
  step.Value = value;
  step.TextStep = std::move(text);
  return step;
}

class TutorialControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Time is reached through static calls, so a scale changed by one test would otherwise carry
    // over into the next.
    Engine::Time::Reset();
    Engine::LoadGameManifest();
    Engine::Log::SetEcho(false);
    game = std::make_unique<Engine::Game>(Engine::GameOptions{.headless = true, .width = 1280, .height = 720});
    controller = &CreateTutorialOverlay(game->GetWorld(), battle);
  }
  void TearDown() override {
    // Ends the world while the battle still exists, since the removers held by the controller
    // reach into it.
    game.reset();
    Engine::Log::SetEcho(true);
  }

  FakeBattle battle;
  std::unique_ptr<Engine::Game> game;
  // Points at an object inside the game's world, so it must not be used once that object is
  // destroyed or the game is reset.
  TutorialControllerInGame* controller = nullptr;
};

TEST_F(TutorialControllerTest, ItsClickListenersGoWithIt) {
  controller->Machine.Tutorials = {Step(TUTORIAL_STEP_TYPE::WAIT_CLICK_BACK_BUTTON), Step(TUTORIAL_STEP_TYPE::NONE)};
  game->RunFrames(3);
  ASSERT_EQ(battle.retreatListeners.size(), 1u);
  EXPECT_EQ(controller->Machine.CurStepIndex, 0);
  // The release completes the waiting step, and the index moves during the frames that follow,
  // hence the run before it is checked.
  battle.ReleaseRetreat();
  game->RunFrames(2);
  EXPECT_TRUE(controller->ClickFallback);
  EXPECT_EQ(controller->Machine.CurStepIndex, 1);

  game->GetWorld().Destroy(controller->Object());
  game->RunFrames(1);
  EXPECT_TRUE(battle.retreatListeners.empty());
  battle.ReleaseRetreat();  // reaches nothing that has gone
}

TEST_F(TutorialControllerTest, TextStepsShowTheirBubbleUntilTheTapLayerIsReleased) {
  // The value picks the bubble: 1.9 is cut down to index 1, where rounding would give 2.
  controller->Machine.Tutorials = {Step(TUTORIAL_STEP_TYPE::SHOW_TEXT, 1.9f, "Build a barracks"),
                                   Step(TUTORIAL_STEP_TYPE::WAIT_FOR_TEXT_DONE), Step(TUTORIAL_STEP_TYPE::NONE)};
  game->RunFrames(4);
  TutorialTextHelpContain& bubble = *controller->arrTextTutorial[1];
  EXPECT_TRUE(bubble.IsActive);
  EXPECT_EQ(bubble.Text->text, "Build a barracks");
  EXPECT_FALSE(controller->arrTextTutorial[0]->IsActive);
  ASSERT_TRUE(controller->MyButton->Object().ActiveSelf());

  // Calls the button's release listeners directly, so no pointer input has to be simulated.
  for (const auto& release : controller->MyButton->onPressRelease) release();  // a finger lifted off it
  game->RunFrames(3);
  EXPECT_FALSE(bubble.IsActive);
  EXPECT_FALSE(controller->MyButton->Object().ActiveSelf());
  EXPECT_EQ(controller->Machine.CurStepIndex, 2);
}

TEST_F(TutorialControllerTest, AnInterfaceDragHandRunsBetweenItsScreenPointsUntilSwitchedOff) {
  TutorialStep drag = Step(TUTORIAL_STEP_TYPE::SHOW_HAND_DRAG_ONGUI);
  drag.ScreenPath = std::array<Engine::Vector2, 2>{Engine::Vector2{300, 200}, Engine::Vector2{900, 200}};
  TutorialStep off = Step(TUTORIAL_STEP_TYPE::SHOW_HAND_DRAG_ONGUI);
  off.IsEnable = false;
  // The first NONE step keeps the hand on show after the drag step is done. Without it the
  // switching-off step would follow at once and leave nothing to observe.
  controller->Machine.Tutorials = {drag, Step(TUTORIAL_STEP_TYPE::NONE), off, Step(TUTORIAL_STEP_TYPE::NONE)};
  TutorialHandDragByTranform& hand = *controller->HandDragByTransform;
  const Engine::RectTransform& image = *hand.rectTran;
  game->RunFrames(3);
  ASSERT_TRUE(hand.IsActive);
  // Screen points are converted through the image's own anchoring before comparison, because
  // AnchoredPosition is not in screen coordinates.
  EXPECT_EQ(image.AnchoredPosition(), AnchoredPointOf(image, {300, 200}));  // resting on the start
  game->RunFrames(60);                                                      // past the rest, half way along
  EXPECT_GT(image.AnchoredPosition().x, AnchoredPointOf(image, {300, 200}).x);
  EXPECT_LT(image.AnchoredPosition().x, AnchoredPointOf(image, {900, 200}).x);
  // Both ends lie at screen y 200, so the drag must leave the height unchanged.
  EXPECT_EQ(image.AnchoredPosition().y, AnchoredPointOf(image, {300, 200}).y);

  // The current step is the holding NONE at index 1; marking it done lets the switching-off step
  // run.
  controller->Machine.Current().IsDone = true;
  game->RunFrames(3);
  EXPECT_FALSE(hand.IsActive);
  EXPECT_FALSE(hand.Object().ActiveSelf());
}

TEST_F(TutorialControllerTest, ThePauseStepStopsTimeAndGivesBackTheConfiguredScale) {
  TutorialStep resume = Step(TUTORIAL_STEP_TYPE::PAUSE_GAME);
  resume.IsEnable = false;
  // The machine has to keep advancing at time scale 0, or the resume step would never be reached.
  controller->Machine.Tutorials = {Step(TUTORIAL_STEP_TYPE::PAUSE_GAME), Step(TUTORIAL_STEP_TYPE::NONE), resume};
  game->RunFrames(2);
  EXPECT_EQ(Engine::Time::TimeScale(), 0);
  controller->Machine.Current().IsDone = true;
  game->RunFrames(3);
  EXPECT_EQ(Engine::Time::TimeScale(), 1);
}

// One step is enough: when it is done no other follows, so the machine stops and the controller
// calls Finish on the battle.
TEST_F(TutorialControllerTest, AfterTheLastStepTheBattleIsFinished) {
  controller->Machine.Tutorials = {Step(TUTORIAL_STEP_TYPE::ACTIVE_CAMERA)};
  game->RunFrames(4);
  EXPECT_TRUE(battle.finished);
  EXPECT_FALSE(controller->Machine.IsActive);
}

}  // namespace
