#include <vector>

#include "UiFixture.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Scrollbar.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Toggle.h"

using namespace Engine;

namespace {

class ControlsTest : public UiTest {
 protected:
  // The point at `fraction` of the way along the element's rectangle (left to right, or bottom to top).
  static Vector2 Along(GameObject& o, float fraction, bool vertical = false) {
    const Rect r = ScreenRectOf(o);
    return vertical ? Vector2{r.Center().x, r.y + r.height * fraction}
                    : Vector2{r.x + r.width * fraction, r.Center().y};
  }
};

TEST_F(ControlsTest, AHeldButtonShrinksAndDarkensThenClicksWithTheSharedSound) {
  GameObject& o = CreateUi(*canvas, "buy", UiBox::At({0.5f, 0.5f}, {200, 80}));
  Image& face = AddImage(o, nullptr, Color(0.9f, 0.7f, 0.3f));
  auto& button = o.AddComponent<Button>();
  int clicks = 0, sounds = 0;
  button.onClick.push_back([&] { ++clicks; });
  Selectable::onClickSound = [&](Selectable& s) { sounds += &s == &button; };
  const Vector2 centre = ScreenRectOf(o).Center();
  Input::QueueDown(0, centre);
  game->RunFrames(1);
  EXPECT_TRUE(button.IsPressed());
  EXPECT_FLOAT_EQ(o.GetTransform().localScale.x, button.pressedScale);
  EXPECT_LT(face.color.r, 0.9f * 0.85f);
  Input::QueueUp(0, centre);
  game->RunFrames(1);
  EXPECT_FLOAT_EQ(o.GetTransform().localScale.x, 1);
  EXPECT_EQ(face.color, Color(0.9f, 0.7f, 0.3f));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(sounds, 1);
  Selectable::onClickSound = nullptr;
}

TEST_F(ControlsTest, SliderFollowsThePressAndTheDragAndAnnouncesEachChange) {
  Slider& slider = CreateSlider(*canvas, "volume", UiBox::At({0.5f, 0.5f}, {400, 40}), {});
  slider.maxValue = 10;
  std::vector<float> seen;
  slider.onValueChanged.push_back([&](float v) { seen.push_back(v); });
  GameObject& o = slider.Object();
  Tap(Along(o, 0.25f));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NEAR(slider.Value(), 2.5f, 0.05f);
  // The fill reaches the value and the handle's centre sits on it.
  EXPECT_NEAR(ScreenRectOf(slider.fillRect->Object()).width, 100, 1);
  EXPECT_NEAR(ScreenRectOf(slider.handleRect->Object()).Center().x, Along(o, 0.25f).x, 1);
  Drag(Along(o, 0.25f), Along(o, 0.8f));
  EXPECT_GT(seen.size(), 3u) << "a change at every step of the drag";
  EXPECT_NEAR(slider.Value(), 8, 0.05f);
  Drag(Along(o, 0.8f), {-100, 360});
  EXPECT_EQ(slider.Value(), 0) << "held to its minimum past the end";
  // Whole numbers round; setting the same value again announces nothing.
  slider.wholeNumbers = true;
  Tap(Along(o, 0.43f));
  EXPECT_EQ(slider.Value(), 4);
  const auto count = seen.size();
  slider.SetValue(4);
  slider.SetValueWithoutNotify(7);
  EXPECT_EQ(seen.size(), count);
  EXPECT_EQ(slider.Value(), 7);
  slider.interactable = false;
  Tap(Along(o, 0.1f));
  EXPECT_EQ(slider.Value(), 7) << "a disabled slider ignores touches";
}

TEST_F(ControlsTest, TogglesFlipOnClickAndAGroupKeepsOneOn) {
  auto& group = canvas->AddComponent<ToggleGroup>();
  std::vector<Toggle*> tabs;
  std::vector<std::vector<bool>> seen(3);
  for (int i = 0; i < 3; ++i) {
    tabs.push_back(
        &CreateToggle(*canvas, "tab", UiBox::At({0.2f + 0.3f * static_cast<float>(i), 0.5f}, {120, 60}), {}));
    tabs.back()->SetGroup(&group);
    tabs.back()->onValueChanged.push_back([&seen, i](bool on) { seen[static_cast<std::size_t>(i)].push_back(on); });
  }
  tabs[0]->SetIsOn(true);
  Tap(ScreenRectOf(tabs[2]->Object()).Center());
  EXPECT_FALSE(tabs[0]->IsOn());
  EXPECT_TRUE(tabs[2]->IsOn());
  EXPECT_EQ(group.ActiveToggle(), tabs[2]);
  EXPECT_EQ(seen[0], (std::vector<bool>{true, false}));
  EXPECT_EQ(seen[2], (std::vector<bool>{true}));
  EXPECT_TRUE(seen[1].empty());
  // The on look shows, the off look hides.
  EXPECT_TRUE(tabs[2]->graphic->Enabled());
  EXPECT_FALSE(tabs[2]->offGraphic->Enabled());
  Tap(ScreenRectOf(tabs[2]->Object()).Center());
  EXPECT_TRUE(tabs[2]->IsOn()) << "the group keeps one on";
  group.allowSwitchOff = true;
  Tap(ScreenRectOf(tabs[2]->Object()).Center());
  EXPECT_FALSE(tabs[2]->IsOn());
  EXPECT_EQ(group.ActiveToggle(), nullptr);
}

TEST_F(ControlsTest, ScrollBarAndScrollViewMoveEachOtherAndAnnounceTheirValues) {
  // A 300x200 view over a 300x800 column of content, with a bar at its right.
  GameObject& view = CreateUi(*canvas, "view", UiBox::At({0.5f, 0.5f}, {300, 200}));
  AddImage(view, nullptr, Color(0.2f, 0.2f, 0.2f));
  auto& scroll = view.AddComponent<ScrollRect>();
  scroll.horizontal = false;
  scroll.movementType = ScrollRect::MovementType::Clamped;
  scroll.inertia = false;
  GameObject& content = CreateUi(view, "content", {{0, 1}, {1, 1}, {0, 800}, {0, 0}, {0.5f, 1}});
  scroll.content = content.GetComponent<RectTransform>();
  Scrollbar& bar = CreateScrollbar(*canvas, "bar", UiBox::At({0.5f, 0.5f}, {20, 200}, {170, 0}), {});
  scroll.SetVerticalScrollbar(&bar);
  std::vector<float> barSeen;
  std::vector<Vector2> viewSeen;
  bar.onValueChanged.push_back([&](float v) { barSeen.push_back(v); });
  scroll.onValueChanged.push_back([&](Vector2 n) { viewSeen.push_back(n); });
  game->RunFrames(1);
  EXPECT_NEAR(bar.Size(), 0.25f, 0.01f);
  EXPECT_NEAR(bar.Value(), 1, 0.01f) << "the content's top shows: the bar is at its top";
  // Dragging the content up about half its 600 of travel: the position follows, and the bar with it.
  const Vector2 centre = ScreenRectOf(view).Center();
  const float startY = ScreenRectOf(content).y;
  Drag(centre, centre + Vector2{0, 300});
  const float moved = ScreenRectOf(content).y - startY;
  EXPECT_GT(moved, 250) << "the content moves with the finger once the drag starts";
  ASSERT_FALSE(viewSeen.empty());
  EXPECT_NEAR(viewSeen.back().y, 1 - moved / 600, 0.005f);
  EXPECT_NEAR(bar.Value(), viewSeen.back().y, 0.005f);
  EXPECT_TRUE(barSeen.empty()) << "the bar follows the view silently";
  // Dragging the bar's handle to the bottom scrolls the view to its end.
  const Vector2 handle = ScreenRectOf(bar.handleRect->Object()).Center();
  Drag(handle, handle - Vector2{0, 400});
  ASSERT_FALSE(barSeen.empty());
  EXPECT_EQ(bar.Value(), 0);
  EXPECT_NEAR(scroll.NormalizedPosition().y, 0, 0.01f);
  EXPECT_NEAR(ScreenRectOf(content).y, ScreenRectOf(view).y, 0.5f) << "the content's bottom meets the view's";
  // Pressing the bar above the handle brings the handle there.
  Tap(Along(bar.Object(), 0.875f, true));
  EXPECT_NEAR(bar.Value(), 1, 0.01f);
  EXPECT_NEAR(scroll.NormalizedPosition().y, 1, 0.01f);
  // The mouse wheel scrolls the list under the pointer, a notch at a time, and stops at the end.
  Input::QueueWheel(-1, centre);
  game->RunFrames(1);
  EXPECT_NEAR(scroll.NormalizedPosition().y, 1 - EventSystem::wheelScrollStep / 600, 0.01f);
  Input::QueueWheel(3, centre);
  game->RunFrames(1);
  EXPECT_NEAR(scroll.NormalizedPosition().y, 1, 0.01f);
}

}  // namespace
