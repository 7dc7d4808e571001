// The authored test battle, played from its script twice: it must end the same way both times.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "battle_setup/Battle.h"
#include "simulation/schema/GameSchema.h"
#include "tools/battle/script/ScriptPlayer.h"

namespace RulesTest {
namespace {

namespace fs = std::filesystem;
using namespace Sim;

// Carries the results of one played battle out of the function, since the battle itself is
// destroyed on return. PlayTestBattle loads the content, sets up the match, feeds the script to
// the runner and reads the final counters from its latest frame. The test does this twice from
// scratch and compares the two runs.
struct Played {
  BattleScript::ScriptOutcome Outcome;
  int32_t Troops = 0;
  int32_t MaxTroops = 0;
  byte GoldMine = 0;
};

Played PlayTestBattle() {
  // This runs once per played battle, so registering the schema a second time in the same process
  // has to be harmless.
  RegisterGameSchema();
  fs::path root = fs::path(FORTLINE_SOURCE_DIR) / "content";
  Content::LoadedContent content = Content::LoadContent(root, Content::BattleContent);
  const auto* match = content.Find<Content::MatchSetup>("battle/test/Match");
  EXPECT_NE(match, nullptr);
  BattleSetup::Battle battle = BattleSetup::MakeBattle(content, *match);
  battle.Start();
  SimulationRunner& runner = *battle.Runner;

  std::ifstream file(root / "battle/test/Defence.script");
  std::stringstream text;
  text << file.rdbuf();
  // The lambda refers to content, which must therefore outlive the world that looks names up
  // through it.
  BattleScript::FrameWorld world(runner, [&](std::string_view name) { return content.IdOf(name); });
  Played played;
  // The limit of 60 * 120 = 7200 stops a battle that does not end by itself; the state check in
  // the test would then fail.
  played.Outcome = BattleScript::PlayScript(runner, BattleScript::ParseScript(text.str()), world, 60 * 120);
  const GameController& game = GlobalGameController(runner.Latest());
  played.Troops = game.TotalTroops;
  played.MaxTroops = game.MaxTroops;
  played.GoldMine = game.LevelGoldMine;
  return played;
}

TEST(ContentBattle, TheScriptedDefenceIsHeldAndEndsTheSameWayTwice) {
  Played first = PlayTestBattle();
  Played second = PlayTestBattle();
  EXPECT_EQ(first.Outcome.State, GameState::GAME_OVER);
  EXPECT_EQ(first.Outcome.Result, GameResuilt::VICTORY);
  EXPECT_EQ(first.MaxTroops, 6);
  EXPECT_EQ(first.GoldMine, 1);
  EXPECT_EQ(first.Outcome.Ticks, second.Outcome.Ticks);
  // The checksum also catches runs that drift apart in ways that the result, the length and the
  // troop count do not show.
  EXPECT_EQ(first.Outcome.Checksum, second.Outcome.Checksum);
  EXPECT_EQ(first.Troops, second.Troops);
}

}  // namespace
}  // namespace RulesTest
