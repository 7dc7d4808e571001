// The menu as a player goes through it: the main menu, the campaign map, a level chosen after
// the stamina check, the battle, and home again.
#include "app/framework/Confirm/OutOfResourcePopup.h"
#include "app/framework/ForceUpdateCheck.h"
#include "app/framework/MenuGuide.h"
#include "app/framework/Popup/PopupRows.h"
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
  // The shortage popup says so and leads to the shop; the top bar lies under its dimming
  // panel, not over its title.
  Until([] { return Top<OutOfResourcePopup>() != nullptr; });
  for (int i = 0; i < 30; ++i) game->Frame();
  EXPECT_EQ(Scene(), ESceneType::SCENE_MENU);
  Shot("map-out-of-stamina.png");
  Engine::Transform& bar = MainTabManager::Instance()->Top->GetTransform();
  const Engine::Transform& panel = PopupManager::Instance()->BlackPanel->GetTransform();
  EXPECT_EQ(bar.Parent(), panel.Parent());
  EXPECT_EQ(bar.SiblingIndex() + 1, panel.SiblingIndex());
  // Closed, the map is back under the bar; with exactly enough the battle loads.
  Top<OutOfResourcePopup>()->ClosePopup();
  Until([] { return Top<MapModeManager>() != nullptr; });
  game->Frame();
  EXPECT_NE(bar.Parent(), panel.Parent());
  Profile().Stamina = 5;
  Tap("Start");
  Until([this] { return Loaded(ESceneType::SCENE_GAME); });
}

TEST_F(MenuTest, TheFrontierIsChosenAndOnlyClearedLevelsOpen) {
  campaign.CurLevel = 12;
  for (int l = 0; l < 12; ++l) campaign.LevelDots[static_cast<std::size_t>(l)].IsFinished = true;
  // Four troops of rising stars and two charged skills; slot 4 stays empty.
  const uint8_t stars[] = {1, 2, 4, 5};
  for (int k = 0; k < 4; ++k) {
    profile.Deck[static_cast<std::size_t>(k)] = k;
    profile.TroopStats[static_cast<std::size_t>(k)] = {static_cast<uint8_t>(stars[k] * 5), stars[k], true};
  }
  profile.UltiStat[0] = {3, true, true};
  profile.UltiStat[3] = {2, true, true};
  profile.SelectSkill = {3, 0};
  StartAtTheMenu();
  MainMenuController& menu = *Top<MainMenuController>();
  EXPECT_EQ(Shown(menu.LevelTxt), "级别 13/40");
  // Slots open at 0, 1, 3, 6 and 10: all five at level 13, the last one empty.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(menu.TroopButtons[static_cast<std::size_t>(i)]->HaveArmy) << i;
  EXPECT_TRUE(menu.TroopButtons[4]->IsUnlock);
  EXPECT_EQ(menu.IconSkills[0]->SkillIndex, 3);
  EXPECT_EQ(menu.IconSkills[1]->SkillIndex, 0);
  for (int i = 0; i < 30; ++i) game->Frame();
  Shot("main-menu-level13.png");
  Tap("Play");
  Until([] { return Top<MapModeManager>() != nullptr; });
  for (int i = 0; i < 40; ++i) game->Frame();
  Shot("map-frontier13.png");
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

TEST_F(MenuTest, AfterTheOpeningTheForcedUpdateComesBeforeTheRecommendedScreen) {
  // A forced-update screen of the test's own, in the menu's table.
  Engine::Assets::RegisterTemplate("popups/TestForceUpdate", [](Engine::GameObject& root) {
    root.AddComponent<Engine::RectTransform>().Stretch();
    root.AddComponent<ScalePopup>().parentCanvasGroup = &root.AddComponent<Engine::CanvasGroup>();
  });
  AddPopupRows(PopupScene::Menu, {{PUType::FORCE_UPDATE, "popups/TestForceUpdate", 23}});
  bool outdated = true;
  SetForceUpdateCheck([&outdated] { return outdated; });
  StartAtTheMenu();
  GameManager::Instance()->IsAutoGoToTroop = true;
  GameManager::Instance()->IsAutoGoToSkill = true;
  MainTabManager::Instance()->ShowOffUIMainMenu();
  Until(
      [] { return PopupManager::Instance()->Top() && PopupManager::Instance()->Top()->type == PUType::FORCE_UPDATE; });
  EXPECT_TRUE(GameManager::Instance()->IsAutoGoToTroop);
  // Up to date: the troop screen asked for by the last battle comes, and the skill flag waits.
  outdated = false;
  MainTabManager::Instance()->ShowOffUIMainMenu();
  Until([] { return !GameManager::Instance()->IsAutoGoToTroop; });
  EXPECT_TRUE(GameManager::Instance()->IsAutoGoToSkill);
  SetForceUpdateCheck({});
}

TEST_F(MenuTest, WhileAMenuTutorialRunsTheMainMenuKeepsItsStartUpJumpsBack) {
  StartAtTheMenu();
  bool running = true;
  MenuGuide::TutorialRunning = [&running] { return running; };
  GameManager::Instance()->IsAutoGoToTroop = true;
  MainTabManager::Instance()->ShowOffUIMainMenu();
  game->RunFrames(120);
  EXPECT_NE(Top<MainMenuController>(), nullptr);
  EXPECT_TRUE(GameManager::Instance()->IsAutoGoToTroop);
  // The tutorial over, the next opening makes the jump.
  running = false;
  MainTabManager::Instance()->ShowOffUIMainMenu();
  Until([] { return !GameManager::Instance()->IsAutoGoToTroop; });
  MenuGuide::TutorialRunning = {};
}

TEST_F(MenuTest, TheMapScrollsByTheMouseWheelAndByDragging) {
  StartAtTheMenu();
  Tap("Play");
  Until([] { return Top<MapModeManager>() != nullptr; });
  for (int i = 0; i < 60; ++i) game->Frame();  // the scroll to the chosen level has ended
  EmberholdScrollRect& map = *Top<MapModeManager>()->ScrollBar;
  const float start = map.NormalizedPosition().y;
  const Engine::Vector2 middle{640, 360};  // pixels, y up
  Engine::Input::QueueWheel(3, middle);    // away from the player: up the map
  for (int i = 0; i < 5; ++i) game->Frame();
  const float wheeled = map.NormalizedPosition().y;
  EXPECT_GT(wheeled, start);
  // A drag downwards pulls the map down: further up the campaign.
  Engine::Input::QueueDown(0, middle);
  game->Frame();
  for (int i = 1; i <= 10; ++i) {
    Engine::Input::QueueMove(0, middle - Engine::Vector2{0, 30.f * static_cast<float>(i)});
    game->Frame();
  }
  Engine::Input::QueueUp(0, middle - Engine::Vector2{0, 300});
  for (int i = 0; i < 30; ++i) game->Frame();
  EXPECT_GT(map.NormalizedPosition().y, wheeled);
}
