// The menu as a player goes through it: the main menu, the campaign map, a level chosen after
// the stamina check, the battle, and home again.
#include "app/framework/Confirm/OutOfResourcePopup.h"
#include "tests/app/menus/MenuFixture.h"

namespace {

std::string Shown(const Engine::Text* text) { return text ? text->text : "(none)"; }

}  // namespace

TEST_F(MenuTest, FromTheMainMenuThroughTheMapToTheBattleAndHome) {
  StartAtTheMenu();
  EXPECT_EQ(Shown(Top<MainMenuController>()->LevelTxt), "级别 1/40");
  EXPECT_TRUE(Played("audio/music/home.wav"));
  Tap("Play");
  Until([] { return Top<MapModeManager>() != nullptr; });
  EXPECT_TRUE(Played("audio/ui/close.wav") && Played("audio/ui/open.wav"));  // the popups' sound hook
  MapModeManager& map = *Top<MapModeManager>();
  EXPECT_EQ(Shown(map.LevelTxt), "级别 1");
  EXPECT_EQ(Shown(map.StaminaTxt), "5");
  Tap("Start");
  Until([this] { return Loaded(ESceneType::SCENE_GAME); });
  EXPECT_EQ(GameManager::Instance()->CurLevel, 0);
  EXPECT_EQ(GameManager::Instance()->fxResource[0].ResourceWhenStartGame, 250);
  Observer::CallSignalsWithoutParam(EventID::BACKHOME);
  Until([this] { return Loaded(ESceneType::SCENE_MENU) && Top<MainMenuController>() != nullptr; });
}

TEST_F(MenuTest, TooLittleStaminaKeepsThePlayerOnTheMap) {
  profile.Stamina = 4;
  profile.TimeRestoreStamina = static_cast<float>(Now + 600);
  StartAtTheMenu();
  Tap("Play");
  Until([] { return Top<MapModeManager>() != nullptr; });
  Tap("Start");
  // The shortage popup says so and leads to the shop; closed, the map is back.
  Until([] { return Top<OutOfResourcePopup>() != nullptr; });
  EXPECT_EQ(Scene(), ESceneType::SCENE_MENU);
  Top<OutOfResourcePopup>()->ClosePopup();
  Until([] { return Top<MapModeManager>() != nullptr; });
  // Exactly enough: the battle loads.
  Profile().Stamina = 5;
  Tap("Start");
  Until([this] { return Loaded(ESceneType::SCENE_GAME); });
}

TEST_F(MenuTest, TheFrontierIsChosenAndOnlyClearedLevelsOpen) {
  campaign.CurLevel = 12;
  for (int l = 0; l < 12; ++l) campaign.LevelDots[static_cast<std::size_t>(l)].IsFinished = true;
  StartAtTheMenu();
  MainMenuController& menu = *Top<MainMenuController>();
  EXPECT_EQ(Shown(menu.LevelTxt), "级别 13/40");
  // Slots open at 0, 1, 3, 6 and 10: all five at level 13.
  for (TroopModelButton* slot : menu.TroopButtons) EXPECT_TRUE(slot->HaveArmy || slot->IsUnlock);
  Tap("Play");
  Until([] { return Top<MapModeManager>() != nullptr; });
  MapModeManager& map = *Top<MapModeManager>();
  for (int l = 0; l < 40; ++l) {
    const LevelObject& node = *map.LevelObjects[static_cast<std::size_t>(l)];
    EXPECT_EQ(node.isUnlock, l <= 12) << "level " << l + 1;
    EXPECT_EQ(node.isChoose, l == 12) << "level " << l + 1;
  }
  EXPECT_EQ(GameManager::Instance()->CurLevel, 12);
  // A locked node shows its number and cost and greys the start; the chosen one stays chosen.
  map.LevelObjects[20]->Choose();
  EXPECT_EQ(Shown(map.LevelTxt), "级别 21");
  EXPECT_FALSE(map.StartBtn->IsInteractable());
  EXPECT_TRUE(map.LevelObjects[12]->isChoose);
  // The chosen node tapped again starts its level.
  map.LevelObjects[12]->Choose();
  EXPECT_TRUE(map.StartBtn->IsInteractable());
  map.LevelObjects[12]->Choose();
  Until([this] { return Loaded(ESceneType::SCENE_GAME); });
  EXPECT_EQ(GameManager::Instance()->CurLevel, 12);
}

TEST_F(MenuTest, BackOnTheMapLeadsToTheMainMenu) {
  StartAtTheMenu();
  Engine::Input::Back();  // the main menu stays: it is home
  game->Frame();
  EXPECT_NE(Top<MainMenuController>(), nullptr);
  Tap("Play");
  Until([] { return Top<MapModeManager>() != nullptr; });
  Engine::Input::Back();
  Until([] { return Top<MainMenuController>() != nullptr; });
}
