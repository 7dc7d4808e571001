/*
 * Checks drawn text by its size and pixels, and UI animations by the transforms they leave behind.
 * Objects are built on the fixture's canvas, and frames are run before pixels are read, so each
 * reading shows the state set just before it. InkedRows turns the screen into a glyph height,
 * which lets the scaling test compare shares of a full-size letter.
 */
#include <SDL.h>

#include "UiFixture.h"
#include "platform/engine/TextRender.h"
#include "platform/engine/ui/UiAnimator.h"

using namespace Engine;

namespace {

class TextAndAnimationTest : public UiTest {};

TEST_F(TextAndAnimationTest, AnOutlineAndAShadowWidenTheTextOnceAndTheCacheServesItAfter) {
  TextStyle plain;
  plain.pixelSize = 40;
  TextStyle outlined = plain;
  outlined.outlineWidth = 3;
  outlined.shadowX = 4;
  outlined.shadowY = 5;
  SDL_Surface* a = RenderText("Victory", plain);
  SDL_Surface* b = RenderText("Victory", outlined);
  ASSERT_TRUE(a && b);
  // The outline adds its width on both sides and the shadow its offset on one, so the text grows
  // by 2 * 3 + 4 = 10 pixels across and 2 * 3 + 5 = 11 down.
  EXPECT_EQ(b->w, a->w + 2 * 3 + 4);
  EXPECT_EQ(b->h, a->h + 2 * 3 + 5);
  EXPECT_EQ(RenderText("Victory", outlined), b) << "unchanged text is not rendered again";
  // On screen: white glyphs ringed with the outline's colour where the plain text has none.
  GameObject& o = CreateUi(*canvas, "title", UiBox::At({0.5f, 0.5f}, {600, 120}));
  AddText(o, "I", 100).SetOutline(Color(1, 0, 0), 4);
  game->RunFrames(1);
  const Vector2 c = ScreenRectOf(o).Center();
  int white = 0, red = 0;
  for (int x = static_cast<int>(c.x) - 30; x < static_cast<int>(c.x) + 30; ++x) {
    const Color p = game->ReadPixel(x, static_cast<int>(c.y));
    if (p.r > 0.9f && p.g > 0.9f) ++white;
    if (p.r > 0.7f && p.g < 0.3f) ++red;
  }
  EXPECT_GT(white, 3);
  EXPECT_GE(red, 6) << "about 4 pixels of outline on each side of the stroke";
}

// How many rows of the screen show white glyph pixels in the middle of a rectangle.
int InkedRows(Game& game, Rect r) {
  int rows = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y) {
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) {
      const Color p = game.ReadPixel(x, y);
      if (p.r > 0.8f && p.g > 0.8f && p.b > 0.8f) {
        ++rows;
        break;
      }
    }
  }
  return rows;
}

TEST_F(TextAndAnimationTest, ATextGrowsAndShrinksWithTheScaleOfItsParents) {
  GameObject& group = CreateUi(*canvas, "group", UiBox::At({0.5f, 0.5f}, {400, 400}));
  GameObject& o = CreateUi(group, "label", UiBox::At({0.5f, 0.5f}, {300, 160}));
  AddText(o, "H", 120);
  game->RunFrames(1);
  const Rect area = ScreenRectOf(group);
  const int full = InkedRows(*game, area);
  // A tall letter keeps the cases apart: with 60 rows, shares of 0.5 and 0.75 differ by 15 rows,
  // well beyond the tolerance of 3.
  ASSERT_GT(full, 60);
  struct Case {
    float parent, own, share;
  };
  // The share is parent times own: 0.5 * 1.5 gives 0.75, and 2 * 0.5 gives full size again. A
  // parent at zero must hide the text.
  for (const Case c : {Case{0.5f, 1, 0.5f}, Case{0.5f, 1.5f, 0.75f}, Case{2, 0.5f, 1}, Case{0, 1, 0}}) {
    group.GetTransform().localScale = {c.parent, c.parent, 1};
    o.GetTransform().localScale = {c.own, c.own, 1};
    game->RunFrames(1);
    EXPECT_NEAR(InkedRows(*game, area), full * c.share, 3) << "parent " << c.parent << ", own " << c.own;
  }
}

TEST_F(TextAndAnimationTest, APopPlaysOnRealTimeAndEndsAtRestWithItsCompletion) {
  GameObject& o = CreateUi(*canvas, "badge", UiBox::At({0.5f, 0.5f}, {100, 100}));
  bool done = false;
  Time::SetTimeScale(0);  // a paused game still animates its menus
  ASSERT_TRUE(PlayUiAnimation(o, "pop", [&] { done = true; }));
  // No frame has run since the call, so starting the animation must itself apply the small first
  // pose.
  EXPECT_LT(o.GetTransform().localScale.x, 0.7f) << "it starts small";
  game->RunFrames(2);
  EXPECT_FALSE(done);
  game->RunFrames(30);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(o.GetTransform().localScale.x, 1);
  // A slide out and back in returns to the same place; an unknown name is refused.
  const Vector2 rest = o.GetComponent<RectTransform>()->AnchoredPosition();
  PlayUiAnimation(o, "slide-out-left");
  game->RunFrames(30);
  EXPECT_LT(o.GetComponent<RectTransform>()->AnchoredPosition().x, rest.x - 1000);
  PlayUiAnimation(o, "slide-in-left");
  game->RunFrames(30);
  // The slide in starts with the object off to the left, so it must end on the position held
  // before the slide out, not on the one it finds.
  EXPECT_EQ(o.GetComponent<RectTransform>()->AnchoredPosition(), rest);
  EXPECT_FALSE(PlayUiAnimation(o, "wobble"));
}

}  // namespace
