// The system list and one battle through it: order, determinism and the battle flow's events.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "battle_setup/Battle.h"
#include "platform/sim/Physics3D.h"
#include "simulation/combat/ai/HFSMHelper.h"
#include "simulation/combat/effects/AttrSystem.h"
#include "simulation/rules/SystemSetup.h"
#include "simulation/flowfield/OverlapFlowFieldsSystemQuery.h"
#include "simulation/rules/systems/CommandSystem.h"
#include "simulation/rules/systems/GameSystem.h"
#include "simulation/rules/systems/TroopSystem.h"
#include "simulation/schema/Events.h"
#include "simulation/schema/GameSchema.h"
#include "tools/battle/script/ScriptPlayer.h"

namespace Sim {
namespace {

// Checks the order of the systems and then plays whole battles through them. The content is loaded
// once and shared; PlayTestBattle builds a fresh battle from a match setup, records each state
// event and lets a short script drive the runner up to a tick limit. The tests compare the
// recorded events and the outcome, either between two runs or with the expected course of the
// battle. Since the content is shared, a test that needs a different setup has to change its own
// copy.
const Content::LoadedContent& TestContent() {
  // A function-local static is loaded on the first call and reused afterwards, so the cost of
  // loading is paid once per test program.
  static const Content::LoadedContent content =
      Content::LoadContent(std::filesystem::path(FORTLINE_SOURCE_DIR) / "content", Content::BattleContent);
  return content;
}

// Dereferences the lookup directly, so the content must hold a match under this name.
const Content::MatchSetup& TestMatch() { return *TestContent().Find<Content::MatchSetup>("battle/test/Match"); }

// Systems run by position, so moving one changes what the later ones see within the same tick.
TEST(SystemSetup, ThirteenSystemsInTickOrder) {
  SystemList list(SystemSetup::CreateSystems(RuntimeConfig{}, nullptr));
  ASSERT_EQ(list.Count(), 13);
  EXPECT_EQ(list.IndexOf<CullingSystem3D>(), 0);
  EXPECT_EQ(list.IndexOf<OverlapFlowFieldsSystemQuery>(), 1);
  EXPECT_EQ(list.IndexOf<PhysicsSystem3D>(), 2);
  EXPECT_EQ(list.IndexOf<EntityPrototypeSystem>(), 3);
  EXPECT_EQ(list.IndexOf<GameSystem>(), 4);
  EXPECT_EQ(list.IndexOf<TroopSystem>(), 5);
  EXPECT_EQ(list.IndexOf<CommandSystem>(), 6);
  EXPECT_EQ(list.IndexOf<HFSMSystem>(), 7);
  EXPECT_EQ(list.IndexOf<AttrSystem>(), 12);
  // Damage and death reach the troop system only; state changes the game system only.
  EXPECT_EQ(list.Handlers<ISignalOnDamaged>().size(), 1u);
  // The second part of a handler entry is the position of its system: 5 is TroopSystem and 4 is
  // GameSystem in the list above.
  EXPECT_EQ(list.Handlers<ISignalOnDeath>().at(0).second, 5);
  EXPECT_EQ(list.Handlers<ISignalGameStateChange>().at(0).second, 4);
}

// What is left of a finished battle: the state events in the order they were raised, and the
// script's outcome.
struct BattleRun {
  std::vector<EventGameStateChange> States;
  BattleScript::ScriptOutcome Outcome;
};

BattleRun PlayTestBattle(const Content::MatchSetup& match, const char* script, int64_t maxTicks) {
  BattleSetup::Battle battle = BattleSetup::MakeBattle(TestContent(), match);
  BattleRun run;
  // Subscribed ahead of Start so that the START_GAME event, which the tests expect first, is not
  // missed.
  battle.Runner->Events().Subscribe<EventGameStateChange>(
      &run, [&](const EventGameStateChange& e) { run.States.push_back(e); });
  battle.Start();
  // The script names content by address; the lambda turns an address into an id from the same
  // content the battle was built from.
  BattleScript::FrameWorld world(*battle.Runner, [](std::string_view address) { return TestContent().IdOf(address); });
  run.Outcome = BattleScript::PlayScript(*battle.Runner, BattleScript::ParseScript(script), world, maxTicks);
  return run;
}

TEST(SystemLoop, TheSameBattleGivesTheSameChecksum) {
  // Both runs build their own battle from the same match, so anything carried over from the first
  // or taken from outside would show as a different checksum. The limit of 20000 ticks is only a
  // ceiling, as the battle has to reach GAME_OVER within it.
  BattleRun first = PlayTestBattle(TestMatch(), "0: state PLAY\n", 20000);
  BattleRun second = PlayTestBattle(TestMatch(), "0: state PLAY\n", 20000);
  EXPECT_EQ(first.Outcome.Checksum, second.Outcome.Checksum);
  EXPECT_EQ(first.Outcome.Ticks, second.Outcome.Ticks);
  // The test battle is the defence mode: holding out until the timer ends wins.
  EXPECT_EQ(first.Outcome.State, GameState::GAME_OVER);
  EXPECT_EQ(first.Outcome.Result, GameResuilt::VICTORY);
  // An assertion, because the lines below index the first three entries and must not run on a
  // shorter list.
  ASSERT_GE(first.States.size(), 3u);
  EXPECT_EQ(first.States[0].GameState, GameState::START_GAME);
  EXPECT_EQ(first.States[1].GameState, GameState::READY_FOR_PLAY);
  EXPECT_EQ(first.States[2].GameState, GameState::PLAY);
}

TEST(SystemLoop, WithoutPlayTheBattleWaitsReady) {
  // With an empty script nothing asks for PLAY, so the run ends only when the 600 ticks are used
  // up.
  BattleRun run = PlayTestBattle(TestMatch(), "", 600);
  EXPECT_EQ(run.Outcome.State, GameState::READY_FOR_PLAY);
  EXPECT_EQ(run.Outcome.Ticks, 600);
}

TEST(SystemLoop, AnUnresolvedGameConfigStillRaisesEveryStateEvent) {
  // A copy, since the match itself belongs to the content shared by all tests here.
  Content::MatchSetup match = TestMatch();
  match.Config.GameDataConfig = {};
  BattleRun run = PlayTestBattle(match, "0: state PLAY\n", 120);
  // START_GAME, READY_FOR_PLAY and PLAY each raise the event; no handler ran, so the state stays NONE.
  ASSERT_EQ(run.States.size(), 3u);
  for (const EventGameStateChange& e : run.States) EXPECT_EQ(e.GameState, GameState::NONE);
  EXPECT_EQ(run.Outcome.State, GameState::NONE);
}

}  // namespace
}  // namespace Sim
