// A whole battle driven by a script of the player's commands, played twice.
#include <gtest/gtest.h>

#include "TestBattle.h"
#include "tools/battle/script/ScriptPlayer.h"

namespace RulesTest {
namespace {

// The pay line comes before the build line and matches the construction cost of 100.
constexpr const char* Script = R"(
# A defence battle: hold out for 60 seconds.
0:    state PLAY
10:   pay 100
12:   build site=0 troop=swordman pos=-8,0,-10 deploy=0
20:   buy site=0 level=2
40:   buy site=0
60:   flag site=0 pos=0,0,-4
200:  order upgrade
400:  order defend
700:  buy site=0 star=1
900:  order attack
1200: order back
)";

// Each call builds its own battle, so nothing carries over between runs. The limit of 60 * 90
// ticks lies well past the 60-second defence. The checks before the return show that the commands
// took effect, so two equal runs are not just two idle ones.
BattleScript::ScriptOutcome Play(int32_t seed) {
  TestBattle battle(MapMode::Defense);
  battle.Config.Seed = seed;
  battle.Start();
  AssetId swordman = battle.Swordman->Id;
  BattleScript::FrameWorld world(battle.Runner(),
                                 [&](std::string_view name) { return name == "swordman" ? swordman : AssetId{}; });
  auto outcome = BattleScript::PlayScript(battle.Runner(), BattleScript::ParseScript(Script), world, 60 * 90);
  EXPECT_EQ(battle.Game().TotalTroops, 3);
  EXPECT_EQ(battle.Game().LevelGoldMine, 1);
  EXPECT_FALSE(battle.WithTeam(TeamID::ENEMY).empty());
  return outcome;
}

// Equal checksums compare the simulation's state, which is stricter than an equal winner and
// length. The length is 60 ticks times the 60 seconds of TimeDefense, with a little slack.
TEST(ScriptedBattle, ADefenceHeldToTheEndIsWonTheSameWayEveryTime) {
  auto first = Play(77);
  auto second = Play(77);
  EXPECT_EQ(first.State, GameState::GAME_OVER);
  EXPECT_EQ(first.Result, GameResuilt::VICTORY);
  EXPECT_NEAR(static_cast<double>(first.Ticks), 60.0 * 60, 5);
  EXPECT_EQ(first.Ticks, second.Ticks);
  EXPECT_EQ(first.Checksum, second.Checksum);
}

}  // namespace
}  // namespace RulesTest
