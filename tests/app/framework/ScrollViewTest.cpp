/*
 * Plays finger input into the frame loop and checks where the content of a horizontal scroll view
 * comes to rest. A drag moves the content, and past the edge an elastic pull brings it back unless
 * needElasticReturn is off.
 */
#include "FrameworkFixture.h"
#include "app/framework/ScrollView/DuskveilScrollRect.h"
#include "platform/engine/Input.h"
#include "platform/engine/ui/UiBuilder.h"

namespace {

using namespace Engine;

class ScrollViewTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    GameObject& canvas = game->GetWorld().CreateObject("Canvas");
    CreateCanvas(canvas, {1280, 720}, 0, 0);
    GameObject& view = CreateUi(canvas, "View", UiBox::At({0.5f, 0.5f}, {400, 400}));
    AddImage(view, nullptr, Color(0, 0, 0, 0.2f));
    view.AddComponent<RectMask>();
    GameObject& content = CreateUi(view, "Content", UiBox::At({0.5f, 0.5f}, {1200, 400}));
    scroll = &view.AddComponent<DuskveilScrollRect>();
    scroll->content = content.GetComponent<RectTransform>();
    scroll->vertical = false;
    scroll->clampedPosition = {0, 0};
    // Content 1200 wide in a 400 view: it may move from -400 to 400.
    centre = view.GetComponent<RectTransform>()->ScreenRect().Center();
  }
  // Moves the finger in ten equal steps, one per frame, so Drag(-100) shifts it by 10 each time. A
  // queued move is handled by the next frame, hence the extra frame before the release.
  void Drag(float dx) {
    Input::QueueDown(0, centre);
    for (int i = 1; i <= 10; ++i) {
      game->RunFrames(1);
      Input::QueueMove(0, centre + Vector2(dx * static_cast<float>(i) / 10, 0));
    }
    game->RunFrames(1);
    Input::QueueUp(0, centre + Vector2(dx, 0));
    game->RunFrames(1);
  }
  float X() const { return scroll->content->AnchoredPosition().x; }
  DuskveilScrollRect* scroll = nullptr;
  Vector2 centre;
};

TEST_F(ScrollViewTest, DragMovesTheContentAndAnOverPullSpringsBack) {
  Drag(-100);
  EXPECT_LT(X(), -50) << "the content followed the finger";
  EXPECT_GT(X(), -120);
  game->RunFrames(120);
  EXPECT_GE(X(), -400);
  // The pull goes beyond the limit of 400, and 240 frames give the return time to settle with no
  // speed left.
  Drag(900);  // far past the left edge
  game->RunFrames(240);
  EXPECT_NEAR(X(), 400, 1) << "elastic return to the edge";
  EXPECT_EQ(scroll->velocity.x, 0);
}

TEST_F(ScrollViewTest, NoElasticReturnWhenTurnedOff) {
  scroll->needElasticReturn = false;
  scroll->inertia = false;
  // 700 lies 300 past the limit, so any remaining pull would move it.
  scroll->content->SetAnchoredPosition({700, 0});
  game->RunFrames(60);
  EXPECT_EQ(X(), 700);
}

}  // namespace
