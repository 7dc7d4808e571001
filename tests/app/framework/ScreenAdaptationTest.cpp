/*
 * Checks how the UI follows the screen it runs on: canvas matching and camera size from the aspect
 * ratio, the drag threshold from the pixel density, and panel anchors from the safe area. The
 * inputs are static values of Engine::Screen, so a test sets them before the components run their
 * first frame. They outlive a test and have to be put back afterwards.
 */
#include <gtest/gtest.h>

#include "app/framework/ScreenAdaptation/SafeArea.h"
#include "app/framework/ScreenAdaptation/SetScreenUI.h"
#include "platform/engine/Screen.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/EventSystem.h"

namespace {

struct AspectCase {
  int width, height;
  // Menu and loading canvases match opposite sides, so in each case one of the two values is 1 and
  // the other 0.
  float menuMatch, loadingMatch, modelSize;
};

class ScreenAdaptationTest : public ::testing::TestWithParam<AspectCase> {
 protected:
  void TearDown() override {
    Engine::Screen::SetSize(1280, 720);
    Engine::Screen::SetSafeArea({});
    Engine::Screen::SetDpi(96);
    Engine::EventSystem::pixelDragThreshold = 10;
  }
};

TEST_P(ScreenAdaptationTest, MatchValuesFollowTheAspectRatio) {
  const AspectCase c = GetParam();
  Engine::Screen::SetSize(c.width, c.height);
  Engine::World world;
  Engine::GameObject& o = world.CreateObject("ui");
  auto& scaler = o.AddComponent<Engine::CanvasScaler>();
  auto& camera = o.AddComponent<Engine::Camera>();
  auto& ui = o.AddComponent<SetScreenUI>();
  ui.canvasUi = &scaler;
  ui.scaleModel = &camera;
  Engine::GameObject& l = world.CreateObject("loading");
  // The object stays inactive until canvasUi is set, so that whatever the component does on
  // activation finds its scaler.
  l.SetActive(false);
  auto& loadingScaler = l.AddComponent<Engine::CanvasScaler>();
  l.AddComponent<SetScreenLoading>().canvasUi = &loadingScaler;
  l.SetActive(true);
  world.RunFirstFrames();
  EXPECT_EQ(scaler.matchWidthOrHeight, c.menuMatch);
  EXPECT_EQ(camera.orthographicSize, c.modelSize);
  EXPECT_EQ(loadingScaler.matchWidthOrHeight, c.loadingMatch);
}

// The switch lies at 16:9 and includes it. 1920 by 1080 and 1280 by 720 are both 1.7778 and count
// as wide, while 1919 by 1080 is 1.7769 and falls to the narrow side, with a camera size of 6
// instead of 5.
INSTANTIATE_TEST_SUITE_P(Aspects, ScreenAdaptationTest,
                         ::testing::Values(AspectCase{2340, 1080, 1, 0, 5}, AspectCase{1024, 768, 0, 1, 6},
                                           AspectCase{1920, 1080, 1, 0, 5}, AspectCase{1280, 720, 1, 0, 5},
                                           AspectCase{1919, 1080, 0, 1, 6}));

TEST(DragThresholdTest, GrowsWithDensityNeverShrinks) {
  Engine::World world;
  Engine::Screen::SetDpi(480);
  Engine::EventSystem::pixelDragThreshold = 10;
  // Neither a scaler nor a camera is assigned here, and the threshold must be set all the same.
  world.CreateObject("ui").AddComponent<SetScreenUI>();
  world.RunFirstFrames();
  EXPECT_EQ(Engine::EventSystem::pixelDragThreshold, 30);
  Engine::Screen::SetDpi(96);
  // The threshold is shared by all canvases. This component starts at the lower density and must
  // leave the 30 set by the first one.
  world.CreateObject("ui2").AddComponent<SetScreenUI>();
  world.RunFirstFrames();
  EXPECT_EQ(Engine::EventSystem::pixelDragThreshold, 30);
  Engine::EventSystem::pixelDragThreshold = 10;
}

TEST(SafeAreaTest, PanelsFitTheSafeAreaOnceUntilItChanges) {
  Engine::Screen::SetSize(2000, 1000);
  // Horizontally the area runs from 100 to 100 + 1800 = 1900 of 2000 pixels, which gives the
  // anchors 0.05 and 0.95. The vertical anchors stay 0 and 1 although the area is inset there too,
  // so this component fits the width alone by default.
  Engine::Screen::SetSafeArea({100, 50, 1800, 900});
  Engine::World world;
  Engine::GameObject& o = world.CreateObject("notch");
  auto& panel = o.AddComponent<Engine::RectTransform>();
  auto& notch = o.AddComponent<ScaleCanvasNotch>();
  notch.parentPanel = {&panel};
  int changes = 0;
  notch.OnChangedNotchRect.push_back([&](Engine::Rect) { ++changes; });
  // Three rounds with the same area must report one change. Only a different area, as set below,
  // raises the count to 2.
  for (int i = 0; i < 3; ++i) {
    world.RunFirstFrames();
    world.RunUpdates();
  }
  EXPECT_EQ(changes, 1);
  EXPECT_FLOAT_EQ(panel.anchorMin.x, 0.05f);
  EXPECT_FLOAT_EQ(panel.anchorMin.y, 0);
  EXPECT_FLOAT_EQ(panel.anchorMax.x, 0.95f);
  EXPECT_FLOAT_EQ(panel.anchorMax.y, 1);
  Engine::Screen::SetSafeArea({0, 0, 2000, 1000});
  world.RunUpdates();
  EXPECT_EQ(changes, 2);
  EXPECT_FLOAT_EQ(panel.anchorMin.x, 0);
  Engine::Screen::SetSafeArea({});
  Engine::Screen::SetSize(1280, 720);
}

TEST(SafeAreaTest, ManagerFitsByItsFlags) {
  Engine::Screen::SetSize(2000, 1000);
  Engine::Screen::SetSafeArea({100, 50, 1800, 900});
  Engine::World world;
  auto& manager = world.CreateObject("m").AddComponent<ScaleCanvasNotchManager>();
  manager.isHeightControl = true;
  auto& panel = world.CreateObject("p").AddComponent<Engine::RectTransform>();
  // AddRect fits the panel at once, without a frame. With only the height flag set, y runs from 50
  // / 1000 = 0.05 to 950 / 1000 = 0.95 and x is left alone.
  manager.AddRect(panel);
  EXPECT_FLOAT_EQ(panel.anchorMin.x, 0);
  EXPECT_FLOAT_EQ(panel.anchorMin.y, 0.05f);
  EXPECT_FLOAT_EQ(panel.anchorMax.y, 0.95f);
  Engine::Screen::SetSafeArea({});
  Engine::Screen::SetSize(1280, 720);
}

}  // namespace
