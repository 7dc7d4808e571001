/*
 * Checks how images look and react through rendered pixels and pointer queries. One test follows a
 * button's picture and label from colour to grey and back; the other turns a long bar and checks
 * that its drawing and its touch area turn together. Both must run a frame after a change before
 * they read a pixel.
 */
#include <memory>

#include "UiFixture.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/EventSystem.h"
#include <SDL.h>

using namespace Engine;

namespace {

class ImageLooksTest : public UiTest {
 protected:
  // A solid picture of one colour (the buttons' pictures are coloured, not tinted).
  static std::shared_ptr<Sprite> Solid(Uint8 r, Uint8 g, Uint8 b) {
    // The surface passes to the Sprite below and is not freed here.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    return std::make_shared<Sprite>(s);
  }
  // Reads what was last drawn, so for the label it finds ink only because a block character covers
  // the centre.
  Color CentreOf(GameObject& o) {
    const Vector2 c = ScreenRectOf(o).Center();
    return game->ReadPixel(static_cast<int>(c.x), static_cast<int>(c.y));
  }
  // Near 0 for grey at any brightness, which is why the test also needs a brightness check to rule
  // out plain black.
  static float Saturation(Color c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); }
};

TEST_F(ImageLooksTest, ADisabledButtonDrawsItsPictureAndLabelDesaturatedNotJustDarker) {
  GameObject& o = CreateUi(*canvas, "buy", UiBox::At({0.5f, 0.5f}, {300, 120}));
  AddImage(o, Solid(60, 190, 70));  // green
  auto& button = o.AddComponent<Button>();
  GameObject& label = CreateUi(o, "label", UiBox::At({0.5f, 0.5f}, {300, 120}));
  AddText(label, "■■■", 90, Color(1, 0.85f, 0.1f));  // a block of yellow ink
  const Rect box = ScreenRectOf(o);
  const Vector2 edge{box.x + 6, box.y + 6};
  game->RunFrames(1);
  const Color green = game->ReadPixel(static_cast<int>(edge.x), static_cast<int>(edge.y));
  const Color yellow = CentreOf(label);
  EXPECT_GT(Saturation(green), 0.4f);
  EXPECT_GT(Saturation(yellow), 0.4f);
  button.interactable = false;
  game->RunFrames(1);
  // Read at the same point as the green before it, so the only difference is the button's state.
  const Color grey = game->ReadPixel(static_cast<int>(edge.x), static_cast<int>(edge.y));
  const Color greyInk = CentreOf(label);
  EXPECT_LT(Saturation(grey), 0.03f) << "the picture is grey";
  EXPECT_LT(Saturation(greyInk), 0.03f) << "the label under it is grey too";
  EXPECT_GT(grey.g, 0.25f) << "grey, not black";
  // Any image can be greyed on its own, and comes back in colour.
  button.interactable = true;
  // Set on the image and not the button, so the label must stay yellow this time.
  o.GetComponent<Image>()->grey = true;
  game->RunFrames(1);
  EXPECT_LT(Saturation(game->ReadPixel(static_cast<int>(edge.x), static_cast<int>(edge.y))), 0.03f);
  EXPECT_GT(Saturation(CentreOf(label)), 0.4f);
  o.GetComponent<Image>()->grey = false;
  game->RunFrames(1);
  EXPECT_EQ(game->ReadPixel(static_cast<int>(edge.x), static_cast<int>(edge.y)), green);
}

// The 400x40 bar becomes 40 wide and 400 high after a quarter turn. A point 150 above the centre
// is then inside it (half the length is 200), and one 150 to the side is outside (half the width
// is 20). Without the turn both answers would be reversed.
TEST_F(ImageLooksTest, ATurnedImageDrawsAndCatchesTouchesTurnedAboutItsPivot) {
  GameObject& o = CreateUi(*canvas, "needle", UiBox::At({0.5f, 0.5f}, {400, 40}));
  AddImage(o, Solid(230, 40, 40));
  o.GetComponent<RectTransform>()->SetRotation(90);
  game->RunFrames(1);
  const Vector2 c = ScreenRectOf(o).Center();
  const Color above = game->ReadPixel(static_cast<int>(c.x), static_cast<int>(c.y + 150));
  const Color aside = game->ReadPixel(static_cast<int>(c.x + 150), static_cast<int>(c.y));
  EXPECT_GT(above.r, 0.8f) << "the bar stands upright";
  EXPECT_LT(aside.r, 0.1f);
  // The same two points as the pixel reads, so a touch area left unturned would fail here even if
  // the drawing is right.
  EXPECT_TRUE(EventSystem::IsPointerOverUI(c + Vector2{0, 150}));
  EXPECT_FALSE(EventSystem::IsPointerOverUI(c + Vector2{150, 0}));
}

}  // namespace
