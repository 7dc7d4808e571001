/*
 * Draws interface on a headless screen and reads the pixels back, then checks camera and layout
 * arithmetic without drawing. The fixture tests build objects under one canvas, run frames so that
 * they are drawn or take queued input, and look at pixels or click counts. The two plain tests at
 * the end open no game: each makes its own world and sets the screen size itself, since projection
 * and canvas scale depend on it.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Camera.h"
#include "platform/engine/Game.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/UiBuilder.h"

using namespace Engine;

namespace {

class HeadlessRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game = std::make_unique<Game>(GameOptions{.headless = true, .width = 640, .height = 360});
    std::string error;
    ASSERT_TRUE(game->Open(error)) << error;
    canvas = &game->GetWorld().CreateObject("Canvas");
    // Width and height both give a scale of one half (640 / 1280 and 360 / 720), so a box 1000
    // units wide covers 500 pixels.
    CreateCanvas(*canvas, {1280, 720}, 0, 0);
  }
  void TearDown() override { game.reset(); }

  // Pixels in the rectangle (y up) that differ from the background.
  int InkIn(Rect r, Color background) const {
    int ink = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y) {
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) {
        const Color c = game->ReadPixel(x, y);
        // The three channel differences are summed and alpha is ignored. On black, a grey of 0.05
        // sums to 0.15 and is not counted, while one of 0.2 sums to 0.6 and is, so the faintest
        // edges of glyphs add no ink.
        if (std::abs(c.r - background.r) + std::abs(c.g - background.g) + std::abs(c.b - background.b) > 0.3f) ++ink;
      }
    }
    return ink;
  }

  std::unique_ptr<Game> game;
  // Points into the game's world, so it must not be used once the game is reset.
  GameObject* canvas = nullptr;
};

TEST_F(HeadlessRenderTest, ChineseAndEnglishTextDrawInk) {
  GameObject& chinese = CreateUi(*canvas, "zh", UiBox::At({0.5f, 0.75f}, {1000, 120}));
  AddText(chinese, "进攻 撤退 保持位置", 64);
  GameObject& english = CreateUi(*canvas, "en", UiBox::At({0.5f, 0.25f}, {1000, 120}));
  AddText(english, "New Energy in: <color=#F3C900>05:00</color>", 56);
  game->RunFrames(2);
  const Color black = Color::Black();
  // The canvas is half size on this screen: the texts' boxes in pixels.
  const Rect zhBox = chinese.GetComponent<RectTransform>()->ScreenRect();
  const Rect enBox = english.GetComponent<RectTransform>()->ScreenRect();
  EXPECT_NEAR(zhBox.width, 500, 1);
  EXPECT_GT(InkIn(zhBox, black), 400) << "Chinese glyphs drew nothing";
  EXPECT_GT(InkIn(enBox, black), 300) << "English glyphs drew nothing";
  // The Chinese box is centred on row 270 and the English one on row 90, each 60 pixels high, so
  // they cover 240 to 300 and 60 to 120. Rows 150 to 189 lie clear of both.
  EXPECT_EQ(InkIn(Rect(0, 150, 640, 40), black), 0) << "nothing between the two lines";
  // The colour tag turns the clock text yellow: some pixel there is yellow, none is before it.
  bool yellow = false;
  // Only the right half of the box is scanned, as the tagged clock ends the line.
  for (int x = static_cast<int>(enBox.Center().x); x < static_cast<int>(enBox.xMax()) && !yellow; ++x) {
    for (int y = static_cast<int>(enBox.y); y < static_cast<int>(enBox.yMax()); ++y) {
      const Color c = game->ReadPixel(x, y);
      // The tag's F3C900 is about (0.95, 0.79, 0). White text also passes the red and green
      // limits, so the low blue is what tells the two apart.
      if (c.r > 0.8f && c.g > 0.6f && c.b < 0.3f) yellow = true;
    }
  }
  EXPECT_TRUE(yellow);
}

TEST_F(HeadlessRenderTest, ImagesFillAndFadeWithTheirCanvasGroup) {
  GameObject& bar = CreateUi(*canvas, "bar", UiBox::At({0.5f, 0.5f}, {800, 200}));
  auto& image = AddImage(bar, nullptr, Color(1, 0, 0));
  image.type = Image::Type::Filled;
  // The bar spans x 120 to 520 on screen, so a quarter fill ends at 220. The first sample, at 130,
  // is inside the fill and the second, at 420, is well past it.
  image.fillAmount = 0.25f;
  game->RunFrames(1);
  const Rect box = bar.GetComponent<RectTransform>()->ScreenRect();
  EXPECT_GT(game->ReadPixel(static_cast<int>(box.x + 10), static_cast<int>(box.Center().y)).r, 0.9f);
  EXPECT_LT(game->ReadPixel(static_cast<int>(box.x + box.width * 0.75f), static_cast<int>(box.Center().y)).r, 0.1f);
  // The group sits on the canvas and not on the bar, so this also shows that alpha reaches the
  // objects below it.
  auto& group = canvas->AddComponent<CanvasGroup>();
  group.alpha = 0;
  game->RunFrames(1);
  EXPECT_LT(game->ReadPixel(static_cast<int>(box.x + 10), static_cast<int>(box.Center().y)).r, 0.1f);
}

TEST_F(HeadlessRenderTest, ButtonsTakeScriptedTapsAndGroupsCanLetTouchesThrough) {
  GameObject& o = CreateUi(*canvas, "button", UiBox::At({0.5f, 0.5f}, {200, 100}));
  AddImage(o, nullptr);
  auto& button = o.AddComponent<Button>();
  int clicks = 0, presses = 0;
  button.onClick.push_back([&] { ++clicks; });
  button.onPressDown.push_back([&](Vector2) { ++presses; });
  // No frame has run since the button was made, so its rectangle has to be right on demand.
  const Vector2 centre = o.GetComponent<RectTransform>()->ScreenRect().Center();
  EXPECT_TRUE(EventSystem::IsPointerOverUI(centre));
  EXPECT_FALSE(EventSystem::IsPointerOverUI({5, 5}));
  Input::QueueTap(0, centre);
  game->RunFrames(3);
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(clicks, 1);
  // A release away from the button is no click.
  Input::QueueDown(0, centre);
  Input::QueueUp(0, {5, 5});
  game->RunFrames(2);
  EXPECT_EQ(clicks, 1);
  auto& group = o.AddComponent<CanvasGroup>();
  group.blocksRaycasts = false;
  EXPECT_FALSE(EventSystem::IsPointerOverUI(centre));
  // Raycasts are blocked again so that the tap below reaches the button, and only the interactable
  // flag can be what stops the click.
  group.blocksRaycasts = true;
  group.interactable = false;
  Input::QueueTap(0, centre);
  game->RunFrames(3);
  EXPECT_EQ(clicks, 1) << "not interactable";
}

TEST(CameraTest, ScreenToGroundAndBack) {
  Screen::SetSize(1280, 720);
  World world;
  GameObject& o = world.CreateObject("camera");
  auto& camera = o.AddComponent<Camera>();
  o.GetTransform().localPosition = {3, 30, -25};
  o.GetTransform().localRotation = Quaternion::Euler(50, 10, 0);
  const Vector3 ground{4, 0, 6};
  const Vector3 screen = camera.WorldToScreenPoint(ground);
  EXPECT_GT(screen.z, 0);
  const Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
  // Solves origin.y + direction.y * t = 0 for the point where the ray meets the ground. It needs a
  // ray that is not level, which holds here as the camera is pitched by 50 degrees.
  const float t = -ray.origin.y / ray.direction.y;
  const Vector3 hit = ray.origin + ray.direction * t;
  EXPECT_NEAR(hit.x, ground.x, 1e-3);
  EXPECT_NEAR(hit.z, ground.z, 1e-3);
  const Vector3 centre = camera.WorldToViewportPoint(o.GetTransform().Position() + o.GetTransform().Forward() * 10);
  EXPECT_NEAR(centre.x, 0.5f, 1e-4);
  EXPECT_NEAR(centre.y, 0.5f, 1e-4);
}

TEST(CanvasLayoutTest, AnchorsPivotScaleAndMatch) {
  Screen::SetSize(2000, 1000);
  World world;
  GameObject& root = world.CreateObject("canvas");
  CreateCanvas(root, {1000, 1000}, 1, 0);  // matched by height: scale 1
  EXPECT_FLOAT_EQ(root.GetComponent<Canvas>()->ScaleFactor(), 1);
  root.GetComponent<CanvasScaler>()->matchWidthOrHeight = 0;  // by width: scale 2
  EXPECT_FLOAT_EQ(root.GetComponent<Canvas>()->ScaleFactor(), 2);
  root.GetComponent<CanvasScaler>()->matchWidthOrHeight = 1;
  // At scale 1 the canvas is 2000 by 1000. The anchors take its left half, 1000 by 1000, and the
  // size of -100 trims the height to 900, half from each end because the pivot is central.
  GameObject& panel = CreateUi(root, "panel", UiBox{{0, 0}, {0.5f, 1}, {0, -100}, {0, 0}, {0.5f, 0.5f}});
  EXPECT_EQ(panel.GetComponent<RectTransform>()->CanvasRect(), Rect(0, 50, 1000, 900));
  // The panel's top right corner is (1000, 950); the offset puts the child's centre at (950, 925),
  // hence a corner at (900, 900).
  GameObject& child = CreateUi(panel, "child", UiBox::At({1, 1}, {100, 50}, {-50, -25}));
  EXPECT_EQ(child.GetComponent<RectTransform>()->CanvasRect(), Rect(900, 900, 100, 50));
  // Scaling works about the panel's pivot at (500, 500). The child's size and its offset from the
  // corner shrink too: the corner moves to (750, 725) and the child's centre to (725, 712.5).
  panel.GetTransform().localScale = {0.5f, 0.5f, 1};
  EXPECT_EQ(panel.GetComponent<RectTransform>()->CanvasRect(), Rect(250, 275, 500, 450));
  EXPECT_EQ(child.GetComponent<RectTransform>()->CanvasRect(), Rect(700, 700, 50, 25));
  // The screen size outlives this test, so it is set back for whatever runs next.
  Screen::SetSize(1280, 720);
}

}  // namespace
