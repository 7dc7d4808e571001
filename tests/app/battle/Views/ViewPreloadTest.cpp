// The views a battle preloads cover what it spawns: every enemy that comes in the level's waves,
// the deck's troops at their stars and their constructions.
#include "app/battle/Views/ViewPreload.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/battle/Bridge/PhaseDataConfigAsset.h"
#include "battle_setup/LevelMatch.h"
#include "platform/engine/StandardLoaders.h"
#include "simulation/rules/commands/Commands.h"
#include "simulation/schema/GameSchema.h"
#include "simulation/schema/config/PhaseDataConfig.h"
#include "simulation/schema/UnitComponents.h"

namespace {

// The manifest is loaded before the content is asked for. Each test comes through here, so any of
// them can run alone.
const BattleContent& Content() {
  Engine::LoadGameManifest();
  return BattleContent::Get();
}

bool Has(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

TEST(ViewPreload, EveryEnemyOfTheLevelsWavesIsPreloaded) {
  const BattleContent& content = Content();
  // Levels count from 0, so these are levels 1, 7 and 40 in the messages.
  for (int level : {0, 6, 39}) {
    BattleSetup::Battle battle = BattleSetup::MakeLevelBattle(content.Content, content.Tables, level, 0);
    // The list is worked out before the battle starts and with an empty deck, so no troop of the
    // player's can cover for an enemy that was left out.
    const std::vector<std::string> preloaded = BattleViewAddresses(content, *battle.Config, level, {});
    battle.Start();
    std::set<std::string> spawned;
    Sim::GameStateCommand play;
    play.State = static_cast<Sim::byte>(Sim::GameState::PLAY);
    battle.Runner->SendCommand(0, play);
    for (int tick = 0; tick < 60 * 150; ++tick) {
      // Views are gathered after each of the 9000 ticks, because an enemy may fall and be gone
      // long before the end.
      battle.Runner->Tick();
      for (auto [e, view, health] : battle.Runner->Latest().Filter<Sim::View, Sim::HealthComp>())
        if (health->TeamID == Sim::TeamID::ENEMY || health->TeamID == Sim::TeamID::BOSS)
          if (battle.Runner->Latest().Has<Sim::TroopStats>(e)) spawned.insert(content.ViewAddressOf(view->ViewAsset));
    }
    // With nothing spawned the loop below would pass without checking anything.
    ASSERT_FALSE(spawned.empty()) << "level " << level + 1;
    for (const std::string& address : spawned)
      EXPECT_TRUE(Has(preloaded, address)) << "level " << level + 1 << ": " << address;
  }
}

TEST(ViewPreload, TheDeckIsPreloadedAtItsStarsWithItsConstructions) {
  const BattleContent& content = Content();
  BattleSetup::Battle battle = BattleSetup::MakeLevelBattle(content.Content, content.Tables, 6, 0);
  const std::string sword = content.Tables.TroopIngameConfig.TroopConfigs.at(0);
  // Stars count from 0 while the view names count from 1, so a star of 2 asks for sword-3. Only
  // that look is loaded, and the barracks come along without being named in the deck.
  const std::vector<std::string> preloaded = BattleViewAddresses(content, *battle.Config, 6, {{sword, 2}});
  EXPECT_TRUE(Has(preloaded, "views/troops/sword-3")) << "the third star's look";
  EXPECT_FALSE(Has(preloaded, "views/troops/sword-1"));
  EXPECT_TRUE(Has(preloaded, "views/buildings/barracks"));
}

TEST(ViewPreload, ALevelOutsideTheWaveConfigIsRefused) {
  const BattleContent& content = Content();
  BattleSetup::Battle battle = BattleSetup::MakeLevelBattle(content.Content, content.Tables, 0, 0);
  const PhaseDataConfigAsset waves(*content.Content.Assets, battle.Config->PhaseConfig);
  EXPECT_EQ(waves.GetConfigEnemyInPhase(waves.Config().StartIndex).size(), waves.Config().EnemyCount);
  // Valid indices run from StartIndex up to, but not including, StartIndex plus the number of
  // phases. With a start of 1 and 3 phases, 1 to 3 are accepted while 0 and 4 throw; the two
  // checks sit just outside either end.
  EXPECT_THROW(waves.GetConfigEnemyInPhase(waves.Config().StartIndex - 1), std::out_of_range);
  EXPECT_THROW(waves.GetConfigEnemyInPhase(waves.Config().StartIndex + static_cast<int>(waves.Config().Phases.size())),
               std::out_of_range);
}

}  // namespace
