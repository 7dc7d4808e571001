// The press feedback of the menu's buttons: a live button shrinks and sounds on the press and
// comes back on the release; a disabled one does neither.
#include "tests/app/menus/MenuFixture.h"

namespace {

Engine::Vector2 CentreOf(const EffectClickButton& button) {
  return button.GetComponent<Engine::RectTransform>()->ScreenRect().Center();
}

}  // namespace

TEST_F(MenuTest, APressShrinksAndSoundsOnlyALiveButton) {
  StartAtTheMenu();
  Tap("Play");
  Until([] { return Top<MapModeManager>() != nullptr; });
  for (int i = 0; i < 60; ++i) game->Frame();
  MapModeManager& map = *Top<MapModeManager>();
  EffectClickButton& start = *map.StartBtn;
  sounds.clear();
  Engine::Input::QueueDown(0, CentreOf(start));
  for (int i = 0; i < 10; ++i) game->Frame();
  EXPECT_NEAR(start.GetTransform().localScale.x, 0.9f, 1e-3);
  EXPECT_TRUE(Played("audio/ui/click.wav"));
  Engine::Input::QueueMove(0, {5, 5});  // slid off and let go elsewhere: no start
  game->Frame();
  Engine::Input::QueueUp(0, {5, 5});
  for (int i = 0; i < 10; ++i) game->Frame();
  EXPECT_NEAR(start.GetTransform().localScale.x, 1.f, 1e-3);
  EXPECT_EQ(Scene(), ESceneType::SCENE_MENU);
  // A locked level chosen: the start is disabled, and a press on it does nothing.
  map.LevelObjects[30]->Choose();
  sounds.clear();
  Engine::Input::QueueDown(0, CentreOf(start));
  for (int i = 0; i < 10; ++i) game->Frame();
  EXPECT_NEAR(start.GetTransform().localScale.x, 1.f, 1e-3);
  EXPECT_FALSE(Played("audio/ui/click.wav"));
  Engine::Input::QueueUp(0, CentreOf(start));
  for (int i = 0; i < 10; ++i) game->Frame();
  EXPECT_EQ(Scene(), ESceneType::SCENE_MENU);
}
