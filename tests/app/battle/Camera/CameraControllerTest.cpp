#include "app/battle/Camera/CameraController.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "app/framework/GameManager.h"
#include "tests/app/battle/BattleCameraFixture.h"

using Engine::Input;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// A drag far past the map in every direction never takes the rig past its
// bounds, never changes its height, and never shows beyond the ground.
TEST_F(BattleCameraTest, PanStopsAtTheBoundsWithTheViewOnTheGround) {
  EnableInput();
  const float height = Rig().y;
  const Vector2 centre{640, 360};
  for (const Vector2 push : {Vector2{1200, 0}, Vector2{-1200, 0}, Vector2{0, 700}, Vector2{0, -700}}) {
    for (int i = 0; i < 4; ++i) Drag(0, centre, centre + push * 0.5f);
    EXPECT_LE(std::abs(Rig().x), camera->RestrictionMinBound.x + 1e-3f);
    EXPECT_LE(std::abs(Rig().z), camera->RestrictionMinBound.z + 1e-3f);
    EXPECT_FLOAT_EQ(Rig().y, height);
    EXPECT_TRUE(ViewOnGround()) << "rig at " << Rig().x << ", " << Rig().z;
  }
}

// Dragging the ground left moves the view right, and what was under the
// finger stays under it.
TEST_F(BattleCameraTest, TheGroundStaysUnderTheDraggingFinger) {
  EnableInput();
  const Vector2 from{640, 300}, to{540, 340};
  const auto grabbed = FrontConstains::GetWorldPosFromScreenPos({from.x, from.y, 0}, *camera->GameCamera);
  Drag(0, from, to);
  const auto under = FrontConstains::GetWorldPosFromScreenPos({to.x, to.y, 0}, *camera->GameCamera);
  ASSERT_TRUE(grabbed && under);
  EXPECT_NEAR(under->x, grabbed->x, 0.3f);
  EXPECT_NEAR(under->z, grabbed->z, 0.3f);
}

// Pinches and the wheel, however far, keep the field of view within the limits.
TEST_F(BattleCameraTest, PinchAndWheelStayWithinTheZoomLimits) {
  EnableInput();
  struct Case {
    const char* what;
    float wheel;        // notches, 0 for a pinch
    float pinchSpread;  // pixels each finger moves outwards
    float expected;
  };
  const Case cases[] = {{"spread", 0, 500, camera->minZoom},
                        {"pinch together", 0, -280, camera->maxZoom},
                        {"wheel forward", 40, 0, camera->minZoom},
                        {"wheel back", -40, 0, camera->maxZoom}};
  for (const Case& c : cases) {
    camera->GameCamera->fieldOfView = 30;
    if (c.wheel != 0) {
      for (int i = 0; i < 10; ++i) {
        Input::QueueWheel(c.wheel / 10, {640, 360});
        Frames(2);
      }
    } else {
      Input::QueueDown(1, {340, 360});
      Input::QueueDown(2, {940, 360});
      Frames(15);
      for (int i = 1; i <= 20; ++i) {
        const float d = c.pinchSpread * static_cast<float>(i) / 20;
        Input::QueueMove(1, {340 - d, 360});
        Input::QueueMove(2, {940 + d, 360});
        Frames(1);
      }
      Input::QueueUp(1, {340, 360});
      Input::QueueUp(2, {940, 360});
    }
    Frames(60);
    // The zoom settles within its dead band of the limit, never past it.
    EXPECT_NEAR(Fov(), c.expected, camera->zoomsensitive * camera->epsilon) << c.what;
    EXPECT_GE(Fov(), camera->minZoom) << c.what;
    EXPECT_LE(Fov(), camera->maxZoom) << c.what;
    EXPECT_EQ(camera->inputCount, 0) << c.what;
  }
}

// Zooming all the way out at the edge of the bounds pulls the rig in, so
// even the widest view stays on the ground.
TEST_F(BattleCameraTest, ZoomingOutAtAnEdgeKeepsTheViewOnTheGround) {
  EnableInput();
  for (int i = 0; i < 10; ++i) Drag(0, {640, 200}, {200, 700});
  for (int i = 0; i < 10; ++i) {
    Input::QueueWheel(-3, {640, 360});
    Frames(3);
  }
  Frames(60);
  EXPECT_NEAR(Fov(), camera->maxZoom, camera->zoomsensitive * camera->epsilon);
  EXPECT_TRUE(ViewOnGround());
}

// A pinch starts from the field of view at the moment the second finger went down.
TEST_F(BattleCameraTest, APinchStartsFromTheZoomAtTheSecondTouch) {
  EnableInput();
  camera->GameCamera->fieldOfView = 25;
  Input::QueueDown(1, {540, 360});
  Input::QueueDown(2, {740, 360});
  Frames(15);
  Input::QueueMove(2, {741, 360});
  Frames(30);
  EXPECT_NEAR(Fov(), 25, 0.1f);
}

// Presses the camera never counted (a finger on the interface, a third
// finger, one pressed before the intro) do not corrupt its count when they
// are released: the next single finger still pans, the next pinch zooms.
TEST_F(BattleCameraTest, ReleasesOfUncountedPressesLeaveTheFingerCountAlone) {
  Input::QueueDown(5, {600, 300});  // before the intro: nothing reaches the camera
  Frames(2);
  EnableInput();
  Input::QueueDown(1, {640, 360});
  Frames(2);
  Input::QueueUp(5, {600, 300});
  Input::QueueUp(9, {100, 100});  // a finger never seen
  Frames(2);
  EXPECT_EQ(camera->inputCount, 1);
  EXPECT_TRUE(camera->isPress);
  Input::QueueUp(1, {640, 360});
  Frames(2);
  EXPECT_EQ(camera->inputCount, 0);
  const Vector3 before = Rig();
  Drag(1, {640, 360}, {640, 200});
  EXPECT_GT(Rig().z - before.z, 1) << "a single finger after the stray releases must pan";
}

// Switching the input on twice must not deliver each press twice: one
// finger is one finger, and lifting it ends the pan.
TEST_F(BattleCameraTest, DoubledSwitchesDeliverEachGestureOnce) {
  EnableInput();
  EnableInput();
  Input::QueueDown(1, {640, 360});
  Frames(2);
  EXPECT_EQ(camera->inputCount, 1);
  Input::QueueUp(1, {640, 360});
  Frames(2);
  EXPECT_EQ(camera->inputCount, 0);
  EXPECT_FALSE(camera->isPress);
}

// The mouse does what a finger does: a right-button drag pans as a left one does.
TEST_F(BattleCameraTest, TheMousePanButtonPans) {
  EnableInput();
  const Vector3 before = Rig();
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_RIGHT;
  down.button.x = 640;
  down.button.y = 360;
  Input::QueueWindowEvent(down);
  Frames(15);
  for (int i = 1; i <= 30; ++i) {
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.state = SDL_BUTTON_RMASK;
    move.motion.x = 640 - 10 * i;
    move.motion.y = 360;
    Input::QueueWindowEvent(move);
    Frames(1);
  }
  SDL_Event up = down;
  up.type = SDL_MOUSEBUTTONUP;
  Input::QueueWindowEvent(up);
  Frames(60);
  EXPECT_GT(Rig().x - before.x, 3);
  EXPECT_EQ(camera->inputCount, 0);
}

struct IntroCase {
  MapMode mode;
  float firstLegEnds;  // seconds when the rig first stands still over a base
  float endsAt;
};

class BattleCameraIntroTest : public BattleCameraTest, public ::testing::WithParamInterface<IntroCase> {};

// The intro flies over the enemy's base first in the conquest and defence
// modes, and only then home; input and the battle start at its very end.
TEST_P(BattleCameraIntroTest, FliesToTheBasesThenStartsTheBattle) {
  Engine::World& world = game->GetWorld();
  world.BeginBatch();
  auto& manager = world.CreateObject("Managers").AddComponent<GameManager>();
  manager.SetEnabled(false);  // its start decision belongs to the whole game
  manager.MapMode = GetParam().mode;
  world.EndBatch();
  int started = 0, plays = 0;
  Observer::RegisterSignalsWithoutParam(EventID::_INGAME_START_GAME, [&] { ++started; });
  camera->RequestPlay = [&] { ++plays; };
  const Vector3 start = Rig();
  camera->OnStartGame();
  EXPECT_EQ(plays, 1);
  Frames(55);  // still within the first second's wait
  EXPECT_EQ(Rig(), start);
  const int firstLeg = static_cast<int>(GetParam().firstLegEnds * 60) + 2;
  Frames(firstLeg - 55);
  const bool twoLegs = GetParam().mode != MapMode::BattleGround;
  EXPECT_EQ(Rig(), twoLegs ? camera->Enemy : camera->Home);
  EXPECT_EQ(started, twoLegs ? 0 : 1);
  Frames(static_cast<int>((GetParam().endsAt - GetParam().firstLegEnds) * 60) + 2);
  EXPECT_EQ(Rig(), camera->Home);
  EXPECT_EQ(started, 1);
  Input::QueueDown(1, {640, 360});
  Frames(2);
  EXPECT_EQ(camera->inputCount, 1) << "presses reach the camera once the intro is over";
}

INSTANTIATE_TEST_SUITE_P(Modes, BattleCameraIntroTest,
                         ::testing::Values(IntroCase{MapMode::BattleGround, 2.5f, 2.5f},
                                           IntroCase{MapMode::Conquer, 2.5f, 5}, IntroCase{MapMode::Defense, 2.5f, 5}));

// MoveCamera flies the rig at once (its delay is not applied); the next drag
// report stops it short of its end.
TEST_F(BattleCameraTest, MoveCameraFliesAndADragStopsIt) {
  EnableInput();
  const Vector3 target{10, 0, 5};
  camera->MoveCamera(target, 1, 2, nullptr);
  Frames(62);
  EXPECT_EQ(Rig(), target);
  const Vector3 second{-10, 0, -20};
  camera->MoveCamera(second, 1, 0, nullptr);
  Input::QueueDown(1, {640, 360});
  Frames(14);
  EXPECT_TRUE(camera->CameraTween.IsActive());
  Input::QueueMove(1, {640, 361});
  Frames(1);
  EXPECT_FALSE(camera->CameraTween.IsActive());
  Input::QueueUp(1, {640, 361});
  Frames(60);
  EXPECT_GT(Vector3::Distance(Rig(), second), 3);
}

// A follow waits a second, holds the rig on the target for TimeMoveToTarget
// and runs the callbacks two seconds after it first settled; two follows in
// one battle both run theirs.
TEST_F(BattleCameraTest, FollowsATargetAndRunsItsCallbackAfterSettling) {
  Engine::GameObject& enemy = game->GetWorld().CreateObject("NewEnemy");
  enemy.GetTransform().SetPosition({12, 0, 20});
  int done = 0;
  for (int round = 1; round <= 2; ++round) {
    camera->TargetToMove = &enemy;
    camera->MoveCamera(enemy.GetTransform().Position(), 1, 2, [&] { ++done; });
    Frames(62);  // the 1 s wait
    Frames(10);
    EXPECT_EQ(Rig(), enemy.GetTransform().Position());
    Frames(60 * 2 - 15);
    EXPECT_EQ(done, round - 1);
    Frames(10);
    EXPECT_EQ(done, round);
    Frames(60);
    EXPECT_FALSE(camera->TargetToMove.Exists());
  }
}

}  // namespace

namespace {

// A paused battle (a popup over it) still lets the camera pan at its usual pace.
TEST_F(BattleCameraTest, PansWhileTheGameIsPaused) {
  EnableInput();
  Engine::Time::SetTimeScale(0);
  const Vector3 before = Rig();
  Drag(1, {640, 360}, {640, 200});
  Engine::Time::SetTimeScale(1);
  EXPECT_GT(Rig().z - before.z, 1);
}

}  // namespace
