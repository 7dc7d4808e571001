/*
 * Draws a button and its label, reads pixels back from the rendered frame and checks that
 * disabling the button takes the colour out of both. It then greys the image alone and checks that
 * the label keeps its colour. Every change needs a RunFrames before the next read, because the
 * pixels show the last frame drawn.
 */
#include <memory>

#include "UiFixture.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/Button.h"
#include <SDL.h>

using namespace Engine;

namespace {

class GreyLookTest : public UiTest {
 protected:
  // A solid picture of one colour (the buttons' pictures are coloured, not tinted).
  static std::shared_ptr<Sprite> Solid(Uint8 r, Uint8 g, Uint8 b) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    // The colour is packed for the surface's own format, and alpha 255 makes it opaque.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    return std::make_shared<Sprite>(s);
  }
  Color CentreOf(GameObject& o) {
    const Vector2 c = ScreenRectOf(o).Center();
    return game->ReadPixel(static_cast<int>(c.x), static_cast<int>(c.y));
  }
  // The spread between the strongest and weakest channel, 0 for any grey. The green picture gives
  // (190 - 60) / 255, about 0.51, well over the 0.4 asked for.
  static float Saturation(Color c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); }
};

TEST_F(GreyLookTest, ADisabledButtonDrawsItsPictureAndLabelDesaturatedNotJustDarker) {
  GameObject& o = CreateUi(*canvas, "buy", UiBox::At({0.5f, 0.5f}, {300, 120}));
  AddImage(o, Solid(60, 190, 70));  // green
  auto& button = o.AddComponent<Button>();
  GameObject& label = CreateUi(o, "label", UiBox::At({0.5f, 0.5f}, {300, 120}));
  AddText(label, "■■■", 90, Color(1, 0.85f, 0.1f));  // a block of yellow ink
  const Rect box = ScreenRectOf(o);
  // Six pixels in from the corner, clear of the label's ink, so this reads the picture alone.
  const Vector2 edge{box.x + 6, box.y + 6};
  game->RunFrames(1);
  const Color green = game->ReadPixel(static_cast<int>(edge.x), static_cast<int>(edge.y));
  const Color yellow = CentreOf(label);
  EXPECT_GT(Saturation(green), 0.4f);
  EXPECT_GT(Saturation(yellow), 0.4f);
  button.interactable = false;
  game->RunFrames(1);
  const Color grey = game->ReadPixel(static_cast<int>(edge.x), static_cast<int>(edge.y));
  const Color greyInk = CentreOf(label);
  EXPECT_LT(Saturation(grey), 0.03f) << "the picture is grey";
  EXPECT_LT(Saturation(greyInk), 0.03f) << "the label under it is grey too";
  EXPECT_GT(grey.g, 0.25f) << "grey, not black";
  // Any image can be greyed on its own, and comes back in colour.
  button.interactable = true;
  o.GetComponent<Image>()->grey = true;
  game->RunFrames(1);
  EXPECT_LT(Saturation(game->ReadPixel(static_cast<int>(edge.x), static_cast<int>(edge.y))), 0.03f);
  EXPECT_GT(Saturation(CentreOf(label)), 0.4f);
  o.GetComponent<Image>()->grey = false;
  game->RunFrames(1);
  // An exact match with the first reading: no trace of the grey may remain.
  EXPECT_EQ(game->ReadPixel(static_cast<int>(edge.x), static_cast<int>(edge.y)), green);
}

}  // namespace
