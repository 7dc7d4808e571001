#pragma once

#include <filesystem>
#include <fstream>
#include <random>

#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/framework/DataStore/MapModeDataManager.h"
#include "app/services/AnalyticManager.h"
#include "app/services/LocalServices.h"
#include "app/services/RemoteConfigManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Preferences.h"
#include "platform/services/Settings.h"
#include "tests/app/framework/FrameworkFixture.h"

// The headless frame loop with the service managers on their own object,
// over a fresh data folder. Files for the data folder are written before Start.
class ServicesTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    folder =
        std::filesystem::temp_directory_path() / ("fortline-app-services-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    Engine::Application::SetPersistentDataPath(folder.string());
    Engine::Preferences::Reload();
  }
  void TearDown() override {
    AnalyticManager::SetEventListener({});
    FrameworkTest::TearDown();
    Engine::Application::SetPersistentDataPath("");
    Engine::Preferences::Reload();
    std::filesystem::remove_all(folder);
  }
  void Write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }
  // Instant ads, breaks and purchases by the given extra settings.
  void Settings(const std::string& storeJson = "{}") {
    Write(Services::ServiceSettings::kFileName,
          R"({"ads":{"loadSeconds":0,"breakSeconds":0.5},"store":)" + storeJson + "}");
  }
  template <class... Managers>
  Engine::GameObject& Start() {
    auto& object = game->GetWorld().CreateObject("Managers");
    object.AddComponent<LocalServices>();
    (object.AddComponent<Managers>(), ...);
    return object;
  }

  std::filesystem::path folder;
};
