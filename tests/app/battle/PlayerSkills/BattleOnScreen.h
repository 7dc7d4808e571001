/*
 * Runs the whole game headless at 1280 by 720 for tests that play a battle through its real
 * screens. SetUp points the engine at a new temporary folder, opens the game and runs frames until
 * the managers exist. A test then calls TakeSkills to choose its skills and usually UntilPlaying
 * to get past the intro. The game's singletons and the engine's settings are global, so TearDown
 * puts them back for the next test.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/battle/BattleScene.h"
#include "app/battle/GameFrontController.h"
#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/framework/FrontEnd.h"
#include "app/framework/GameManager.h"
#include "app/framework/LoadingScene.h"
#include "app/framework/Observer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tween.h"

// The game as the player starts it with --level 1 (or another level), over a fresh data folder,
// the profile holding charges of the skills it takes into the battle.
class BattleOnScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("fortline-battle-ui-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    // The path changes before the preferences are reloaded, so the reload happens with the new
    // folder in place.
    Engine::Application::SetPersistentDataPath(folder.string());
    Engine::Preferences::Reload();
    Engine::Time::Reset();
    Engine::Log::SetEcho(false);
    // The listener captures this fixture, so TearDown has to remove it before the fixture is
    // destroyed.
    Engine::Log::SetListener([this](Engine::LogLevel level, const std::string& line) {
      if (level == Engine::LogLevel::Error) errors.push_back(line);
    });
    game = std::make_unique<Engine::Game>(Engine::GameOptions{.headless = true, .width = 1280, .height = 720});
    std::string error;
    ASSERT_TRUE(game->Open(error)) << error;
    // The level is set before the first frame runs, so the front end finds it when it starts.
    GameManager::StartLevel = StartingLevel();
    StartFrontEnd();
    RegisterBattleScene();
    // The managers appear only as frames run. The limit of 300 turns a start that hangs into a
    // failed test.
    for (int i = 0; i < 300 && !(CoreGameDataManager::InstanceExists() && GameManager::InstanceExists()); ++i)
      game->Frame();
    ASSERT_TRUE(CoreGameDataManager::InstanceExists());
  }
  // The campaign level (from 0) the game opens.
  virtual int StartingLevel() const { return 0; }
  void TearDown() override {
    // The game is destroyed first, while the state its objects may use is still in place; the
    // folder goes last, once the data path no longer points at it.
    game.reset();
    LoadingScene::ResetStatics();
    Observer::ClearObserverMenu();
    Tween::KillAll();
    Engine::Time::SetTimeScale(1);
    GameManager::StartLevel = -1;
    Engine::Log::SetListener(nullptr);
    Engine::Log::SetEcho(true);
    Engine::Application::SetPersistentDataPath("");
    Engine::Preferences::Reload();
    std::filesystem::remove_all(folder);
  }
  // Takes the catalogue's skills (by index) into the battle, each with that many charges.
  void TakeSkills(const std::vector<std::pair<int, int>>& skills) {
    // The list is replaced, and its order is the order of the battle's buttons. The index picks
    // both the catalogue row and the profile's charges; one outside the catalogue makes at throw.
    GameManager& manager = *GameManager::Instance();
    manager.Skills.clear();
    for (const auto& [index, charges] : skills) {
      manager.Skills.push_back(manager.SkillConfig.Skills.at(static_cast<std::size_t>(index)));
      CoreGameDataManager::Instance()->ChangeAmountSkill(index, charges);
    }
  }
  int Charges(int index) const {
    return CoreGameDataManager::Instance()->DataModel().UltiStat.at(static_cast<std::size_t>(index)).Amount;
  }
  // Frames until the battle is played (the intro over, PLAY sent and taken).
  void UntilPlaying(int limit = 1200) {
    // The state is checked before each frame, so a battle already in play costs no frame. FAIL
    // leaves only this function, and the calling test carries on after it.
    for (int i = 0; i < limit; ++i) {
      if (GameFrontController::InstanceExists() && GameFrontController::Instance()->GameState == Sim::GameState::PLAY)
        return;
      game->Frame();
    }
    FAIL() << "the battle was not played within " << limit << " frames";
  }
  std::string Write(const std::string& name, const std::string& text) {
    const std::filesystem::path path = folder / name;
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(path) << text;
    return path.string();
  }
  // A file that cannot be opened gives an empty list, not an error.
  static std::vector<std::string> Lines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  std::filesystem::path folder;
  std::unique_ptr<Engine::Game> game;
  std::vector<std::string> errors;
};
