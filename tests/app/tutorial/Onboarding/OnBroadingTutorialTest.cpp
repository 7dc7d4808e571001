// The onboarding's steps as they run over a battle: when each waits and when it is done, on real
// or on game time; the marked button's click, and a guide gone away that leaves no listener.
#include "app/tutorial/Onboarding/OnBroadingTutorial.h"

#include <gtest/gtest.h>

#include "app/framework/Observer.h"
#include "app/tutorial/HighLightArena.h"
#include "app/tutorial/Marks/ButtonMark.h"
#include "app/tutorial/Marks/HighLightArenaMark.h"
#include "app/tutorial/ScreenAnchor.h"
#include "app/tutorial/TutorialTextHelpContain.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/sim/Frame.h"
#include "simulation/rules/commands/Commands.h"
#include "simulation/schema/GameSchema.h"
#include "tests/app/tutorial/QuietBattle.h"

namespace {

// The fixed step of every frame in these tests, which turns seconds into a whole number of frames.
constexpr float kFrame = 1.f / 60;

// A battle with a frame of its own whose gold and mine the test sets, and a record of the pauses
// sent.
class ScriptedBattle : public QuietBattle {
 public:
  // The context has to be complete before the frame is built from it, so a lambda run in the
  // initializer registers the schema and fills the context first.
  Sim::Frame frame{[] {
    Sim::RegisterGameSchema();
    auto context = std::make_shared<Sim::FrameContext>();
    context->Assets = std::make_shared<Sim::AssetDatabase>();
    context->EntityCapacity = 8;
    return context;
  }()};
  // One entry for each pause command, in the order sent: true to stop, false to go on.
  std::vector<bool> pauses;
  // Empty until a test sets it, which stands for a battle where no mine button is on screen.
  std::optional<Target> mine;
  std::vector<Skill> skills;

  // A reference into the frame that Latest hands out, so gold or a mine level written here is what
  // the tutorial reads on its next update.
  Sim::GameController& Game() { return Sim::GlobalGameController(frame); }
  Sim::Frame* Latest() override { return &frame; }
  // Keeps only the pause commands; the rest are taken and dropped. Nothing is carried out: a pause
  // sent does not stop the time, so tests that need a stopped game set the time scale themselves.
  bool Send(const Sim::CommandBase& command) override {
    if (const auto* pause = dynamic_cast<const Sim::TutorialPauseGameCommand*>(&command))
      pauses.push_back(pause->IsPause);
    return true;
  }
  std::optional<Target> GoldMineButton() const override { return mine; }
  std::vector<Skill> SkillButtons() const override { return skills; }
};

// The flag has its own parameter because many kinds use it to tell on from off, as the pause and
// block steps do.
OnboardingStepData Step(OnbroadingStepType kind, bool enable = false) {
  OnboardingStepData step;
  step.StepType = kind;
  step.IsEnable = enable;
  return step;
}

// The tutorial gets the battle and the world from here, and Frames plays the engine's part. A test
// gives Start its steps, changes the battle between frames, and reads CurIndex to see which step
// is running.
class OnBroadingTutorialTest : public ::testing::Test {
 protected:
  // Engine time is shared by the whole process, and some tests leave the scale at 0, so it is
  // reset on both sides of each test.
  void SetUp() override { Engine::Time::Reset(); }
  void TearDown() override { Engine::Time::Reset(); }

  OnBroadingTutorial& Start(std::vector<OnboardingStepData> steps) {
    OnBroadingTutorial& tutorial = OnBroadingTutorial::Create(world, battle);
    // One onboarding with Index 0 and Level 0. The list must be in place before the first frame,
    // which sets the steps up.
    tutorial.ArrTutorialOnbroading = {{0, 0, std::move(steps)}};
    return tutorial;
  }
  // A marked button and an onboarding whose two steps wait for it.
  OnBroadingTutorial& StartWaitingForAClick() {
    auto& object = world.CreateObject("Upkeep");
    button = &object.AddComponent<Engine::Button>();
    auto& mark = object.AddComponent<ButtonMark>();
    mark.ButtonType = HighLightMarkType::UP_KEEP;
    mark.Btn = button;
    OnboardingStepData wait = Step(OnbroadingStepType::WAIT_FOR_CLICK);
    wait.HighLightArenaType = HighLightMarkType::UP_KEEP;
    // The same wait twice, so that after the first click the second step takes the button in turn.
    return Start({wait, wait});
  }
  // Rounds to the nearest frame, so a float just under a whole number does not lose one: 0.9
  // seconds is 54 frames and 0.2 is 12.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      // Time moves on first, so that all the updates of this frame see the same new time.
      Engine::Time::BeginFrame(kFrame);
      world.RunFirstFrames();
      world.RunUpdates();
      world.RunLateUpdates();
      world.FinishFrame();
    }
  }

  // Declared before the world, so it is destroyed after it: the tutorial lives in the world and
  // uses this battle until it goes.
  ScriptedBattle battle;
  Engine::World world;
  Engine::Button* button = nullptr;
};

TEST_F(OnBroadingTutorialTest, AClickOnTheMarkedButtonFinishesTheStep) {
  OnBroadingTutorial& tutorial = StartWaitingForAClick();
  Frames(3);
  ASSERT_EQ(button->onClick.size(), 1u);
  button->Click();
  // The first frame can notice the click and close the step, the next can start the one after it;
  // the checks hold once both are done.
  Frames(2);
  EXPECT_EQ(tutorial.CurIndex(), 1);
  EXPECT_EQ(button->onClick.size(), 1u);  // the first step's listener went; the second step's came
}

TEST_F(OnBroadingTutorialTest, AGoneOnboardingLeavesNoListenerOnTheButton) {
  OnBroadingTutorial& tutorial = StartWaitingForAClick();
  Frames(3);
  // Makes sure the listener was there, as the empty list checked at the end would otherwise prove
  // nothing.
  ASSERT_EQ(button->onClick.size(), 1u);
  // No click has come, so the listener must go because its owner goes.
  world.Destroy(tutorial.Object());
  Frames(1);
  EXPECT_TRUE(button->onClick.empty());
  button->Click();  // reaches nothing that has gone
}

TEST_F(OnBroadingTutorialTest, TheButtonWaitedForRisesOverTheGuideWhereItStoodAndGoesBackAfterTheClick) {
  Engine::GameObject& hud = Engine::CreateCanvas(world.CreateObject("Hud"), {1280, 720}, 0.5f, 10);
  Engine::GameObject& row = Engine::CreateUi(hud, "Orders", {{1, 0}, {1, 0}, {200, 400}, {-20, 30}, {1, 0}});
  // The awaited button gets a neighbour on each side, so its place among them is 1. A button put
  // back at the start or the end of the row would show up as a wrong index.
  Engine::CreateUi(row, "Before", Engine::UiBox::At({0.5f, 1}, {96, 96}));
  Engine::GameObject& order = Engine::CreateUi(row, "Attack", {{0.5f, 1}, {0.5f, 1}, {104, 124}, {0, -120}, {0.5f, 1}});
  Engine::CreateUi(row, "After", Engine::UiBox::At({0.5f, 0}, {96, 96}));
  auto& press = order.AddComponent<Engine::Button>();
  auto& mark = order.AddComponent<ButtonMark>();
  mark.ButtonType = HighLightMarkType::ORDER_ATTACK;
  mark.Btn = &press;
  OnboardingStepData wait = Step(OnbroadingStepType::WAIT_FOR_CLICK);
  wait.HighLightArenaType = HighLightMarkType::ORDER_ATTACK;
  OnBroadingTutorial& tutorial = Start({wait, Step(OnbroadingStepType::None)});
  // Taken before any frame has run, while the button is still in its row.
  const Engine::Rect place = order.GetComponent<Engine::RectTransform>()->ScreenRect();
  Frames(3);
  EXPECT_EQ(order.GetTransform().Parent(), &tutorial.Object().GetTransform());
  // Its place among the tutorial's children matters as well as the parent, since that order
  // decides what is drawn over what.
  EXPECT_EQ(order.GetTransform().SiblingIndex(), tutorial.LiftIndex());
  const Engine::Rect lifted = order.GetComponent<Engine::RectTransform>()->ScreenRect();
  // Under its new parent the place is worked out afresh, so half a unit of difference is allowed;
  // once back in the row, the rectangle must match exactly.
  EXPECT_NEAR(lifted.x, place.x, 0.5f);
  EXPECT_NEAR(lifted.y, place.y, 0.5f);
  EXPECT_NEAR(lifted.width, place.width, 0.5f);
  press.Click();
  Frames(2);
  // The click has ended the wait, and the None step now holds the tutorial while the row is
  // checked.
  EXPECT_EQ(tutorial.CurIndex(), 1);
  EXPECT_EQ(order.GetTransform().Parent(), &row.GetTransform());
  EXPECT_EQ(order.GetTransform().SiblingIndex(), 1);
  EXPECT_EQ(order.GetComponent<Engine::RectTransform>()->ScreenRect(), place);
}

TEST_F(OnBroadingTutorialTest, AFirstStepsDelayIsRealSecondsFromTheStartOfPlay) {
  OnboardingStepData say = Step(OnbroadingStepType::SHOW_TEXT, true);
  say.TextStep = "Build!";
  // Counted from the moment play begins. The 2 seconds before play are longer than this, so a
  // delay that ran early would already be over when the bubble is first checked.
  say.DelayTime = 1;
  OnBroadingTutorial& tutorial = Start({say, Step(OnbroadingStepType::None)});
  battle.state = Sim::GameState::READY_FOR_PLAY;
  Seconds(2);  // not playing yet: the delay waits
  battle.state = Sim::GameState::PLAY;
  Engine::Time::SetTimeScale(0);  // and a stopped game does not hold it
  // 54 frames into play, 0.9 of the 1 second has gone and the text is still hidden. The 12 frames
  // that follow make 1.1 seconds and bring it out, although game time has not moved.
  Seconds(0.9f);
  EXPECT_FALSE(tutorial.Bubble->Visible());
  Seconds(0.2f);
  EXPECT_TRUE(tutorial.Bubble->Visible());
  EXPECT_EQ(tutorial.Bubble->Text->text, "Build!");
}

TEST_F(OnBroadingTutorialTest, AWaitStandsStillWhileTheGameIsStoppedButItsDelayRunsOn) {
  OnboardingStepData wait = Step(OnbroadingStepType::WAIT_DURATION);
  // The two halves run on different clocks: the delay on real time, the duration on game time.
  wait.DelayTime = 0.5f;
  wait.Duration = 0.5f;
  OnBroadingTutorial& tutorial = Start({Step(OnbroadingStepType::PAUSE_GAME, true), wait,
                                        Step(OnbroadingStepType::PAUSE_GAME, false), Step(OnbroadingStepType::None)});
  // Set by the test, since the battle only notes down the pause command that the first step sends.
  Engine::Time::SetTimeScale(0);
  Seconds(3);
  // The pause step went through in stopped time, but the wait at 1 did not: after 3 real seconds
  // its delay is over and none of its duration has passed.
  EXPECT_EQ(tutorial.CurIndex(), 1);
  EXPECT_EQ(battle.pauses, std::vector<bool>{true});
  Engine::Time::SetTimeScale(1);
  // 36 frames cover the 30 of the duration and leave a few for the steps after it. They would not
  // cover delay and duration together, which need 60.
  Seconds(0.6f);  // the delay went by in the stop: only the wait is left
  EXPECT_EQ(tutorial.CurIndex(), 3);
  // The second pause step has run too and sent its false, in that order.
  EXPECT_EQ(battle.pauses, (std::vector<bool>{true, false}));
}

TEST_F(OnBroadingTutorialTest, TouchAndCameraBlocksGoOnAndOffAFrameEach) {
  std::vector<std::string> camera;
  // Signals are registered for the whole process and these handlers refer to a local vector, so
  // both are removed before the test ends.
  Observer::RegisterSignalsWithoutParam(EventID::_0_REMOVEINPUTDRAG, [&camera] { camera.push_back("off"); });
  Observer::RegisterSignalsWithoutParam(EventID::_0_INPUTDRAG, [&camera] { camera.push_back("on"); });
  OnBroadingTutorial& tutorial =
      Start({Step(OnbroadingStepType::BLOCK_CAMERA, true), Step(OnbroadingStepType::BLOCK_RAYCAST, true),
             Step(OnbroadingStepType::None), Step(OnbroadingStepType::BLOCK_CAMERA, false)});
  Frames(5);
  // The None step at 2 is never passed, so the last step, which would give the camera back, does
  // not run and no "on" is heard.
  EXPECT_EQ(camera, std::vector<std::string>{"off"});
  EXPECT_TRUE(tutorial.BlockRaycastIMG->ActiveSelf());
  EXPECT_EQ(tutorial.CurIndex(), 2);
  Observer::RemoveSignalsWithoutParam(EventID::_0_REMOVEINPUTDRAG);
  Observer::RemoveSignalsWithoutParam(EventID::_0_INPUTDRAG);
}

TEST_F(OnBroadingTutorialTest, ClosingAPopupWhenNoneIsOpenWaitsForOne) {
  OnboardingStepData close = Step(OnbroadingStepType::CLOSE_POPUP);
  close.PuType = PUType::NEW_ENEMY;
  OnBroadingTutorial& tutorial = Start({close, Step(OnbroadingStepType::None)});
  Seconds(2);
  // With no popup to close the step does not count itself done, however long it runs; the tutorial
  // stays at 0.
  EXPECT_EQ(tutorial.CurIndex(), 0);
}

TEST_F(OnBroadingTutorialTest, TheGoldMinesHandShowsAtOnceByDefaultAndGoesWithTheUpgrade) {
  // The place on screen where the hand is to point; without it the battle offers no mine button.
  battle.mine = ScriptedBattle::Target{{90, 120}, true};
  OnBroadingTutorial& tutorial =
      Start({Step(OnbroadingStepType::UPGRADE_GOLD), Step(OnbroadingStepType::None)});  // StepTime -1
  Frames(2);  // the first frame sets the steps up, the second runs the first
  EXPECT_TRUE(tutorial.HandTap->Shown());
  // The step watches the mine's level in the battle, not a click on the button, so changing the
  // level alone is enough to end it.
  battle.Game().LevelGoldMine = 1;
  Frames(2);
  EXPECT_FALSE(tutorial.HandTap->Shown());
  EXPECT_EQ(tutorial.CurIndex(), 1);
}

TEST_F(OnBroadingTutorialTest, AGoldCheckEndsInTheFirstFrameWithExactlyItsGold) {
  OnboardingStepData gold = Step(OnbroadingStepType::CHECK_GOLD);
  gold.value = 300;
  OnBroadingTutorial& tutorial = Start({gold, Step(OnbroadingStepType::None)});
  battle.Game().CurrentGold = 299;
  Frames(5);
  // 299 is one short, and five frames do not wear the step down.
  EXPECT_EQ(tutorial.CurIndex(), 0);
  // The limit itself is enough: 300 against a value of 300 passes.
  battle.Game().CurrentGold = 300;
  Frames(2);
  EXPECT_EQ(tutorial.CurIndex(), 1);
}

TEST_F(OnBroadingTutorialTest, ASkillStepWaitsForAUseAndPointsOnlyAtASkillShown) {
  OnBroadingTutorial& tutorial = Start({Step(OnbroadingStepType::FAST_WORKER_SKILL), Step(OnbroadingStepType::None)});
  Frames(5);
  // No skill is on screen yet. The step waits without a hand and does not skip itself.
  EXPECT_FALSE(tutorial.HandTap->Shown());
  // One skill at a screen point, with Used still false.
  battle.skills = {{{1100, 80}, false}};
  Frames(1);
  EXPECT_TRUE(tutorial.HandTap->Shown());
  // Showing the hand is not the end of the step; that takes the use set just below.
  EXPECT_EQ(tutorial.CurIndex(), 0);
  battle.skills[0].Used = true;
  Frames(2);
  EXPECT_EQ(tutorial.CurIndex(), 1);
  EXPECT_FALSE(tutorial.HandTap->Shown());
}

TEST_F(OnBroadingTutorialTest, ASpotlightWaitsForItsMarkToComeAndAnUnknownKindPassesAtOnce) {
  OnboardingStepData light = Step(OnbroadingStepType::HIGH_LIGHT_ARENA, true);
  // No mark of this kind exists yet, so at first the spotlight has nothing to light.
  light.HighLightArenaType = HighLightMarkType::COUNTER;
  OnBroadingTutorial& tutorial =
      Start({light, Step(static_cast<OnbroadingStepType>(999)), Step(OnbroadingStepType::None)});
  Frames(5);
  // Still at the first step, which shows that the unknown kind after it was not what held the
  // tutorial.
  EXPECT_EQ(tutorial.CurIndex(), 0);
  auto& mark = Engine::CreateUi(world.CreateObject("Hud"), "Timer", Engine::UiBox::At({1, 1}, {156, 56}))
                   .AddComponent<HighLightArenaMark>();
  mark.HighLightType = HighLightMarkType::COUNTER;
  // The size the spotlight is to open to, given apart from the size of the element itself.
  mark.TargetSize = {190, 84};
  Frames(4);
  // The light found its mark, and step 999 passed without a handler to finish it; a value no
  // handler knows must not stop a player halfway.
  EXPECT_EQ(tutorial.CurIndex(), 2);
  EXPECT_TRUE(tutorial.HighLight->Object().ActiveSelf());
}

}  // namespace
