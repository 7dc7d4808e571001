/*
 * Runs the real front end frame by frame and lets a test drive it like a player. SetUp prepares a
 * profile and a campaign in memory, which the test may still change; StartAtTheMenu then writes
 * them as save files and starts the game. From there Tap acts, Until lets frames pass, and Top,
 * Scene and Profile show the state reached. TearDown ends the game before it takes away what the
 * game relies on.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/framework/Clock.h"
#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/framework/DataStore/MapModeDataManager.h"
#include "app/framework/DataStore/SaveLibrary.h"
#include "app/framework/FrontEnd.h"
#include "app/framework/GameManager.h"
#include "app/framework/LoadingScene.h"
#include "app/framework/Observer.h"
#include "app/framework/ResourceManagement/CatalogLoadManager.h"
#include "app/menus/MainMenuController.h"
#include "app/menus/MainTabManager.h"
#include "app/menus/MapModeManager.h"
#include "app/menus/MenuScene.h"
#include "platform/engine/Application.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Time.h"
#include "platform/nrbf/Model.h"
#include "tests/app/framework/TestContent.h"

// The whole front end headless on a prepared profile (past the tutorial), a fixed clock and a
// battle scene that stands in for the real one: it only goes home on BACKHOME.
class MenuTest : public ::testing::Test {
 public:
  static constexpr int64_t Day = 20815;
  // 20815 * 86400 + 36000 = 1798452000, ten in the morning UTC.
  static constexpr int64_t Now = Day * 86400 + 10 * 3600;

  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = std::filesystem::temp_directory_path() / ("fortline-menu-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Engine::Application::SetPersistentDataPath(dir.string());
    Engine::Preferences::Reload();
    Engine::Log::SetEcho(false);
    Clock::SetSource([this] { return now; });
    Engine::Audio::SetPlayObserver([this](const Engine::PlayedSound& s) { sounds.push_back(s.address); });
    profile.OnInit(GameTables().SkillConfig.Skills.size());
    // The saved day equals the clock's day, so the start does not count as a new day.
    profile.CurDay = static_cast<int32_t>(Day);
    profile.Stamina = 300;
    profile.Coin = 250;
    campaign.OnInit();
  }
  void TearDown() override {
    // The game is destroyed while its folder, clock and sound observer still exist. The clock
    // source and the observer capture this fixture, so they must be removed before it goes.
    game.reset();
    LoadingScene::ResetStatics();
    Observer::ClearObserverMenu();
    Engine::Audio::SetPlayObserver(nullptr);
    Clock::SetSource({});
    Engine::Log::SetEcho(false);
    Engine::Application::SetPersistentDataPath("");
    Engine::Preferences::Reload();
    std::filesystem::remove_all(dir);
  }

  // Writes the profile and the campaign, then starts the game up to its main menu.
  void StartAtTheMenu() {
    // Both files must be in place before the game opens. Later changes to profile or campaign do
    // not reach the running game; use Profile() for that.
    Put("NewCoreGame.dat", Nrbf::Serialize(profile, SaveLibrary));
    Put("NewMapMode.dat", Nrbf::Serialize(campaign, SaveLibrary));
    game = std::make_unique<Engine::Game>(Engine::GameOptions{.headless = true, .width = 1280, .height = 720});
    std::string error;
    ASSERT_TRUE(game->Open(error)) << error;
    StartFrontEnd();
    RegisterMenuScene();
    // Each load of the battle scene registers the way home anew, and its handler clears the menu's
    // observers before it asks for the menu.
    Engine::Assets::RegisterScene("scenes/Game", [](Engine::World&) {
      Observer::RegisterSignalsWithoutParam(EventID::BACKHOME, [] {
        Observer::ClearObserverMenu();
        LoadingScene::Instance()->LoadSence(ESceneType::SCENE_MENU);
      });
    });
    // The popup is tested first, so MainTabManager is not asked for until the main menu is up.
    // Waiting for the tween as well lets tests begin with the bars at rest.
    Until([] { return Top<MainMenuController>() && MainTabManager::Instance()->IsDoneTween; });
  }

  template <class T>
  static T* Top() {
    // Gives null until the PopupManager exists, so a predicate can poll it from the first frame.
    return PopupManager::InstanceExists() ? PopupManager::Instance()->GetPUTop<T>() : nullptr;
  }
  // The shown button of that name under the popup (or anywhere, without one).
  static EffectClickButton* ButtonNamed(const std::string& name) {
    // The first match in root order is returned, whichever popup it belongs to, so a tapped name
    // should be unique on screen.
    for (Engine::GameObject* root : Engine::World::Current().RootObjects()) {
      for (auto* button : root->GetComponentsInChildren<EffectClickButton>()) {
        if (button->Object().name == name) return button;
      }
    }
    return nullptr;
  }
  void Tap(const std::string& name) {
    EffectClickButton* button = ButtonNamed(name);
    ASSERT_NE(button, nullptr) << name;
    // Calls the button directly, without pointer input, and runs a single frame; anything that
    // takes longer needs Until.
    button->Click();
    game->Frame();
  }
  template <class Pred>
  void Until(Pred pred, int limit = 900) {
    // The predicate is tested before each frame, so a condition already met costs none. It is
    // evaluated again after the loop and must therefore be free of side effects. A failed
    // assertion leaves this helper, not the calling test.
    for (int i = 0; i < limit && !pred(); ++i) game->Frame();
    ASSERT_TRUE(pred()) << "not reached in " << limit << " frames";
  }
  // Looks through everything since the start or the last sounds.clear(), so clear the list before
  // testing for a single sound.
  bool Played(const std::string& clip) const { return std::find(sounds.begin(), sounds.end(), clip) != sounds.end(); }
  ESceneType Scene() const {
    return LoadingScene::InstanceExists() ? LoadingScene::Instance()->CurentScene : ESceneType::NONE;
  }
  bool Loaded(ESceneType type) const { return Scene() == type && !LoadingScene::Instance()->IsLoading; }
  // A look at the screen as a player sees it, when asked for (FORTLINE_SHOTS_DIR).
  void Shot(const std::string& name) const {
    // Without the variable this does nothing; with it, a picture that cannot be saved fails the
    // test but lets it run on.
    const char* folder = std::getenv("FORTLINE_SHOTS_DIR");
    if (folder) {
      EXPECT_TRUE(game->SaveScreenshot(std::string(folder) + "/" + name));
    }
  }
  // The running game's own data, by reference: writing to it changes what the game sees. It needs
  // a started game, unlike the profile member.
  CoreGameData& Profile() { return CoreGameDataManager::Instance()->DataModel(); }

  void Put(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::ofstream(dir / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  std::filesystem::path dir;
  int64_t now = Now;
  CoreGameData profile;
  MapModeModel campaign;
  std::unique_ptr<Engine::Game> game;
  std::vector<std::string> sounds;
};
