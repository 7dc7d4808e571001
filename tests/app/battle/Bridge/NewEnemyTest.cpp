// The first sighting of an enemy kind: recorded in the campaign progress, and shown with the
// camera's flight on early levels or the HUD's notice from LevelLockNewEnemy on.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "app/battle/Bridge/EventHandle.h"
#include "app/battle/GameFrontController.h"
#include "app/framework/DataStore/MapModeDataManager.h"
#include "app/framework/GameManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/World.h"
#include "platform/engine/views/EntityViews.h"
#include "simulation/schema/RuntimeConfig.h"
#include "simulation/schema/config/PhaseDataConfig.h"
#include "simulation/schema/config/TroopStatsDataConfig.h"
#include "tests/simulation/schema/SchemaTestSupport.h"

namespace {

// Asset ids, kept apart from the kinds 3 and 8 so that one read as the other fails a test.
constexpr Sim::AssetId kWaves{50}, kGrunt{51}, kWolf{52};

// A battle whose waves name the grunt (kind 3), the wolf rider (kind 8) and an entry naming
// nothing; the progress store lives in a fresh data folder.
class NewEnemy : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random part keeps runs from sharing a folder, and the path is set before the progress
    // store is added below.
    folder_ = std::filesystem::temp_directory_path() / ("fortline-new-enemy-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder_);
    Engine::Application::SetPersistentDataPath(folder_.string());
    auto context = Sim::Testing::GameContext();
    auto waves = std::make_shared<Sim::SimplePhaseDataConfig>();
    waves->Id = kWaves;
    // An event names an enemy by its place in this list: 0 is the grunt, 1 the wolf rider, 2 an id
    // no asset is added for here, and 3 is past the end.
    waves->Enemys = {{kGrunt}, {kWolf}, {Sim::AssetId{99}}};
    context->Assets->Add(waves);
    for (auto [id, kind] : {std::pair{kGrunt, 3}, std::pair{kWolf, 8}}) {
      auto troop = std::make_shared<Sim::TroopStatsDataConfig>();
      troop->Id = id;
      troop->index = static_cast<Sim::byte>(kind);
      context->Assets->Add(troop);
    }
    auto match = std::make_shared<Sim::RuntimeConfig>();
    match->PhaseConfig.Id = kWaves;
    context->Config = match;
    frame_ = std::make_unique<Sim::Frame>(context);
    Engine::EntityViews::Cur_F = frame_.get();
    // The game manager is disabled before the batch ends; the tests need it only for its CurLevel.
    world_.BeginBatch();
    Engine::GameObject& managers = world_.CreateObject("Managers");
    game = &managers.AddComponent<GameManager>();
    game->SetEnabled(false);
    progress = &managers.AddComponent<MapModeDataManager>();
    controller = &world_.CreateObject("Controller").AddComponent<GameFrontController>();
    bridge = &world_.CreateObject("Bridge").AddComponent<EventHandle>();
    world_.EndBatch();
    bridge->OnNewEnemy.Add([this](const NewEnemySighting& s) { seen.push_back(s); });
  }
  // Both statics are reset before what they refer to goes: the frame dies with the fixture, and
  // the folder is deleted right after.
  void TearDown() override {
    Engine::EntityViews::Cur_F = nullptr;
    Engine::Application::SetPersistentDataPath("");
    std::filesystem::remove_all(folder_);
  }
  void Sight(int enemy) { bridge->HandleNewEnemy(Sim::EventOnNewEnemy{static_cast<Sim::i16>(enemy), {}}); }

  Engine::World world_;
  std::filesystem::path folder_;
  std::unique_ptr<Sim::Frame> frame_;
  GameManager* game = nullptr;
  MapModeDataManager* progress = nullptr;
  GameFrontController* controller = nullptr;
  EventHandle* bridge = nullptr;
  std::vector<NewEnemySighting> seen;
};

// One below the lock is the last early level. Index 0 leads to the grunt, so slot 3 is marked, and
// the repeated sighting must add nothing to seen.
TEST_F(NewEnemy, AKindIsShownOnceAndMarkedSeen) {
  game->CurLevel = controller->LevelLockNewEnemy - 1;
  Sight(0);
  Sight(0);
  ASSERT_EQ(seen.size(), 1u) << "the second sighting shows nothing";
  EXPECT_EQ(seen[0].Kind, 3);
  EXPECT_EQ(seen[0].Troop->Id, kGrunt);
  EXPECT_TRUE(seen[0].Early) << "below the lock: the camera's flight and the popup";
  EXPECT_TRUE(progress->DataModel().NewEnemy.at(3));
}

// A level equal to the lock no longer counts as early, so with the test above both sides of the
// boundary are held. The kind is still marked, here slot 8 for index 1.
TEST_F(NewEnemy, FromTheLockLevelOnTheHudShowsIt) {
  game->CurLevel = controller->LevelLockNewEnemy;
  Sight(1);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_FALSE(seen[0].Early);
  EXPECT_TRUE(progress->DataModel().NewEnemy.at(8));
}

TEST_F(NewEnemy, AnEntryNamingNoKindOrOutsideTheListIsIgnoredUnmarked) {
  // The whole list is compared, so a changed mark on any kind would show, not just on 3 or 8.
  const std::vector<bool> before = progress->DataModel().NewEnemy;
  Sight(2);
  Sight(3);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(progress->DataModel().NewEnemy, before);
}

}  // namespace
