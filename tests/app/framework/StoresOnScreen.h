#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/framework/DataStore/MapModeDataManager.h"
#include "app/framework/GameManager.h"
#include "platform/engine/Application.h"
#include "tests/app/framework/FrameworkFixture.h"
#include "tests/app/framework/TestContent.h"

// The headless frame loop with the save stores in a data folder of the test's own and the
// game state holding the game's tables (asleep: no start decision on its first frame).
class StoresOnScreen : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    dir = std::filesystem::temp_directory_path() / ("fortline-" + std::to_string(::getpid()) + "-" +
                                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Engine::Application::SetPersistentDataPath(dir.string());
    tables = GameTables();
    Engine::GameObject& managers = game->GetWorld().CreateObject("Managers");
    state = &managers.AddComponent<GameManager>();
    state->SetEnabled(false);
    state->SetTables(tables);
    profile = &managers.AddComponent<CoreGameDataManager>();
    progress = &managers.AddComponent<MapModeDataManager>();
  }
  void TearDown() override {
    FrameworkTest::TearDown();
    Engine::Application::SetPersistentDataPath("");
    std::filesystem::remove_all(dir);
  }

  std::filesystem::path dir;
  MenuTables tables;
  GameManager* state = nullptr;
  CoreGameDataManager* profile = nullptr;
  MapModeDataManager* progress = nullptr;
};
