// The shipped campaign: its content loads, and every level sets up a match from its row and
// runs a battle headless without error.
#include <gtest/gtest.h>

#include <filesystem>

#include "battle_setup/Battle.h"
#include "battle_setup/LevelMatch.h"
#include "content/loader/ContentLoader.h"
#include "platform/hfsm/HFSM.h"
#include "platform/sim/SimulationRunner.h"
#include "simulation/rules/commands/Commands.h"
#include "simulation/schema/GameController.h"
#include "simulation/schema/GameSchema.h"
#include "simulation/schema/UnitComponents.h"
#include "simulation/schema/config/PhaseDataConfig.h"

namespace {

namespace fs = std::filesystem;
using namespace Sim;

const fs::path Root = fs::path(FORTLINE_SOURCE_DIR) / "content";

// The loaded content and the menu tables come from the same root, so the addresses named in the
// tables can be looked up in the content.
struct Campaign {
  Content::LoadedContent Content = Content::LoadContent(Root, Content::BattleContent);
  MenuTables Tables = MenuTables::Load(MenuTables::Under(Root.string()));
  const Content::MatchSetup& Authored() const {
    const auto* m = Content.Find<Content::MatchSetup>(BattleSetup::CampaignMatch);
    // Throwing makes a missing match fail the test with a message instead of dereferencing null.
    if (!m) throw std::runtime_error("no campaign match");
    return *m;
  }
};

// Loaded on first use and then shared, since loading the campaign for each test would repeat the
// same work. It is const, so no test can alter it for the next.
const Campaign& Shipped() {
  static const Campaign c;
  return c;
}

TEST(CampaignMatch, ALevelRowSetsMapVariantWavesFormationsBossAndPlayer) {
  const Campaign& c = Shipped();
  for (int level = 0; level < MapModeDriven::CampaignLevels; ++level) {
    // Map picks the map and IndexMap its variant. The same variant index is used for Grid,
    // MapSpawn and Deploys, so those lists must line up.
    const MapModeEntity& row = c.Tables.MapModeDriven.MapModes[static_cast<size_t>(level)];
    const Map& map = c.Tables.MapConfig.Maps[static_cast<size_t>(row.Map)];
    // The base level is 3, not 0, so a value lost on the way to LevelBase would be noticed.
    const auto match = BattleSetup::MakeLevelMatch(c.Content, c.Tables, c.Authored(), level, 3);
    EXPECT_EQ(match.Config->Map, c.Content.IdOf(map.Grid[static_cast<size_t>(row.IndexMap)])) << level;
    EXPECT_EQ(match.Config->PhaseConfig.Id, c.Content.IdOf(map.Phase)) << level;
    EXPECT_EQ(match.Config->MapEnemyConfig.Id, c.Content.IdOf(map.MapSpawn[static_cast<size_t>(row.IndexMap)]))
        << level;
    EXPECT_EQ(match.Config->DeployConfigs.size(), map.Deploys[static_cast<size_t>(row.IndexMap)].Deploys.size());
    // A Boss of -1 means the row names none and the authored boss stays; any other value is an
    // index into BossConfigs.
    if (row.Boss == -1)
      EXPECT_EQ(match.Config->BossConfig.Id, c.Authored().Config.BossConfig.Id) << level;
    else
      EXPECT_EQ(match.Config->BossConfig.Id,
                c.Content.IdOf(c.Tables.TroopIngameConfig.BossConfigs[static_cast<size_t>(row.Boss)]));
    EXPECT_EQ(match.Player->Level, level);
    EXPECT_EQ(match.Player->LevelBase, 3);
    EXPECT_EQ(match.Player->GoldIntiate, row.GoldInitiate);
    EXPECT_EQ(match.Player->MapMode, static_cast<byte>(row.Mode));
    // The wave table holds the level's row.
    const auto* waves = c.Content.Assets->Find<PhaseDataConfig>(match.Config->PhaseConfig.Id);
    ASSERT_NE(waves, nullptr);
    // The table covers levels from StartIndex on. One starting at 10 needs at least three phases
    // to hold level 12, which is entry 2.
    EXPECT_GE(level, waves->StartIndex);
    EXPECT_LT(level - waves->StartIndex, static_cast<int>(waves->Phases.size()));
  }
}

TEST(CampaignMatch, ALevelOutsideTheTableIsNamed) {
  const Campaign& c = Shipped();
  // The nearest values outside on either side; valid levels run from 0 to CampaignLevels - 1.
  for (int level : {-1, MapModeDriven::CampaignLevels}) {
    try {
      BattleSetup::MakeLevelMatch(c.Content, c.Tables, c.Authored(), level, 0);
      ADD_FAILURE() << level;
    } catch (const Content::ContentError& e) {
      // The message must carry the number asked for, as in "level -1 is outside".
      EXPECT_NE(std::string(e.what()).find("level " + std::to_string(level) + " is outside"), std::string::npos)
          << e.what();
    }
  }
}

TEST(CampaignBattle, EveryLevelStartsAndRunsHeadless) {
  // The component types are registered before any battle is made.
  RegisterGameSchema();
  HFSM::RegisterComponents();
  const Campaign& c = Shipped();
  for (int level = 0; level < MapModeDriven::CampaignLevels; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const auto match = BattleSetup::MakeLevelMatch(c.Content, c.Tables, c.Authored(), level, 0);
    BattleSetup::Battle battle = BattleSetup::MakeBattle(c.Content, match.Config, match.Player);
    SimulationRunner& runner = *battle.Runner;
    battle.Start();
    // The battle runs ten ticks in its starting state before it is told to play.
    for (int t = 0; t < 10; ++t) runner.Tick();
    GameStateCommand play;
    play.State = static_cast<byte>(GameState::PLAY);
    runner.SendCommand(0, play);
    // Past the first wave's start: the enemy's camps have sent troops.
    for (int t = 0; t < 900; ++t) runner.Tick();
    const GameController& game = GlobalGameController(runner.Latest());
    // No further commands are sent, so a level may already be over after 900 ticks; both outcomes
    // count as a sound run.
    EXPECT_TRUE(game.GameState == GameState::PLAY || game.GameState == GameState::GAME_OVER);
    int enemies = 0;
    // The filter visits only entities with both components, so an enemy entity without TroopStats
    // is not counted.
    for (auto [e, health, stats] : runner.Latest().Filter<HealthComp, TroopStats>())
      if (health->TeamID == TeamID::ENEMY) ++enemies;
    EXPECT_GT(enemies, 0);
    EXPECT_EQ(game.MapMode, static_cast<MapMode>(match.Player->MapMode));
    EXPECT_GT(game.CurrentGold, 0);
  }
}

}  // namespace
