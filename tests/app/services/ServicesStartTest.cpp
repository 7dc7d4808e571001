// The service managers join the managers object when the game starts, and hear the profile's
// coin changes from there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>
#include <unistd.h>

#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/framework/FrontEnd.h"
#include "app/framework/GameManager.h"
#include "app/framework/LoadingScene.h"
#include "app/services/AnalyticManager.h"
#include "app/services/Services.h"
#include "platform/engine/Application.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"

namespace fs = std::filesystem;

// Runs a real headless game through its start and follows the link between the coin data and the
// analytics manager, from its making to the closing of the game.
TEST(ServicesStart, TheAnalyticsManagerStartsWithTheManagersObject) {
  // The process id in the name keeps two runs at the same time out of each other's data folder.
  const fs::path dir = fs::temp_directory_path() / ("fortline-services-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  Engine::Application::SetPersistentDataPath(dir.string());
  Engine::Log::SetEcho(false);
  std::vector<std::string> lines;
  // The listener holds a reference to the local lines, so it has to be taken off again before this
  // function returns.
  Engine::Log::SetListener([&](Engine::LogLevel, const std::string& line) { lines.push_back(line); });
  {
    Engine::Game game({.headless = true, .width = 640, .height = 360});
    std::string error;
    ASSERT_TRUE(game.Open(error)) << error;
    LoadingScene::ResetStatics();
    RegisterServices();
    RegisterServices();  // a second call adds nothing
    StartFrontEnd();
    // The managers come some frames after the front end starts, so the loop runs until they exist;
    // the limit of 600 frames makes a start that hangs fail at the next check.
    for (int frame = 0; frame < 600 && !CoreGameDataManager::InstanceExists(); ++frame) game.Frame();
    ASSERT_TRUE(CoreGameDataManager::InstanceExists());
    ASSERT_TRUE(AnalyticManager::InstanceExists());
    EXPECT_EQ(CoreGameDataManager::GetCoinChangeListener(), AnalyticManager::Instance());
  }
  // The game was destroyed at the end of the block above, and its managers with it; a listener
  // left set here would point at a dead object.
  EXPECT_EQ(CoreGameDataManager::GetCoinChangeListener(), nullptr);  // gone with the managers
  for (const std::string& line : lines) EXPECT_EQ(line.find("second instance"), std::string::npos) << line;
  Engine::Log::SetListener({});
  Engine::Log::SetEcho(true);
  Engine::Application::SetPersistentDataPath("");
  fs::remove_all(dir);
}
