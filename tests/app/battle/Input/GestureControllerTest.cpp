#include "app/battle/Input/GestureController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/battle/BattleCameraFixture.h"

using Engine::Input;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// The gesture layer over the engine's input, with its reports written down in order.
class GestureTest : public BattleCameraTest {
 protected:
  void SetUp() override {
    BattleCameraTest::SetUp();
    // A panel at the lower left owns the fingers that land on it.
    Input::SetInterface({[](const Engine::Touch& t) { return t.position.x < 100 && t.position.y < 100; }, {}, {}});
    gestures->Pressed.Subscribe([this](const SwipeRecord& s) { log.push_back("press " + std::to_string(s.InputId)); });
    gestures->Dragged.Subscribe([this](const SwipeRecord& s) { log.push_back("drag " + std::to_string(s.InputId)); });
    gestures->Tapped.Subscribe([this](const TapRecord&) { log.push_back("tap"); });
    gestures->ReleasedTouch.Subscribe([this](int id) { log.push_back("release " + std::to_string(id)); });
  }
  int Count(const std::string& entry) const {
    int n = 0;
    for (const auto& l : log) n += l == entry;
    return n;
  }
  std::vector<std::string> log;
};

// Moves in the first 0.2 s are no drag however far they go; later every move is.
TEST_F(GestureTest, MovesCountAsDragsOnlyAfterTheDragTime) {
  Input::QueueDown(1, {400, 400});
  Frames(1);
  Input::QueueMove(1, {800, 400});
  Frames(5);
  EXPECT_EQ(Count("drag 1"), 0);
  Frames(10);
  Input::QueueMove(1, {801, 400});
  Frames(1);
  Input::QueueMove(1, {802, 400});
  Frames(1);
  EXPECT_EQ(Count("drag 1"), 2);
}

// A finger lifted within 0.2 s is a tap even when it moved; one held longer is none.
TEST_F(GestureTest, TapsAreShortPressesWhateverTheyMoved) {
  struct Case {
    int heldFrames;
    Vector2 moveTo;
    int taps;
  } const cases[] = {{3, {700, 500}, 1}, {20, {400, 400}, 0}};
  for (const Case& c : cases) {
    log.clear();
    Input::QueueDown(1, {400, 400});
    Frames(1);
    Input::QueueMove(1, c.moveTo);
    Frames(c.heldFrames);
    Input::QueueUp(1, c.moveTo);
    Frames(1);
    EXPECT_EQ(Count("tap"), c.taps) << "held " << c.heldFrames << " frames";
  }
}

// On release the camera hears of the lifted finger before the tap.
TEST_F(GestureTest, TheReleaseIsReportedBeforeTheTap) {
  Input::QueueTap(1, {400, 400});
  Frames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"press 1", "release 1", "tap"}));
}

// A third finger and a finger on the interface start no gesture; their
// releases are still reported, and the camera's count stays right.
TEST_F(GestureTest, UntrackedFingersAreReleasedButNotCounted) {
  EnableInput();
  Input::QueueDown(1, {400, 400});
  Input::QueueDown(2, {600, 400});
  Input::QueueDown(3, {800, 400});
  Input::QueueDown(4, {50, 50});
  Frames(2);
  EXPECT_EQ(Count("press 3") + Count("press 4"), 0);
  EXPECT_EQ(camera->inputCount, 2);
  Input::QueueUp(3, {800, 400});
  Input::QueueUp(4, {50, 50});
  Frames(2);
  EXPECT_EQ(Count("release 3") + Count("release 4"), 2);
  EXPECT_EQ(camera->inputCount, 2);
}

// Taps go to the build site under them when it takes a build, do nothing on
// a busy one, and become ground taps away from every site.
TEST_F(GestureTest, TapsFindTheBuildSiteOrTheGround) {
  EnableInput();
  BuildArena* const site = reinterpret_cast<BuildArena*>(0x10);
  bool busy = false;
  routing->closestBuildArena = [&](Vector3 g) {
    return g.x < 0 ? InputGestureManager::SiteHit{site, !busy} : InputGestureManager::SiteHit{};
  };
  std::vector<BuildArena*> sites;
  std::vector<Vector3> grounds;
  const int a = InputGestureManager::TapOnBuildArena.Subscribe([&](BuildArena* s) { sites.push_back(s); });
  const int b = InputGestureManager::TapOnGround.Subscribe([&](Vector3 g) { grounds.push_back(g); });
  Input::QueueTap(1, {300, 360});
  Frames(3);
  busy = true;
  Input::QueueTap(1, {300, 360});
  Frames(3);
  Input::QueueTap(1, {1000, 360});
  Frames(3);
  InputGestureManager::TapOnBuildArena.Unsubscribe(a);
  InputGestureManager::TapOnGround.Unsubscribe(b);
  EXPECT_EQ(sites, std::vector<BuildArena*>{site});
  ASSERT_EQ(grounds.size(), 1u);
  EXPECT_EQ(grounds[0].y, 0);
  EXPECT_GT(grounds[0].x, 0);
}

// With drags switched off the camera neither pans nor zooms, while presses
// still keep its finger count.
TEST_F(GestureTest, SwitchedOffDragsLeaveTheCameraStill) {
  EnableInput();
  Observer::CallSignalsWithoutParam(EventID::_0_REMOVEINPUTDRAG);
  const Vector3 rig = Rig();
  const float fov = Fov();
  Drag(1, {640, 360}, {300, 100}, 30, false);
  EXPECT_EQ(camera->inputCount, 1);
  Input::QueueUp(1, {300, 100});
  Input::QueueWheel(5, {640, 360});
  Frames(30);
  EXPECT_EQ(Rig(), rig);
  EXPECT_EQ(Fov(), fov);
  EXPECT_EQ(camera->inputCount, 0);
}

}  // namespace
