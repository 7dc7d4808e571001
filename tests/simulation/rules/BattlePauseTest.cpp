// The pause on a real battle: the tutorial's first battle, paused in the middle of the fight
// with the warchief, stands still, and fights on once resumed.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "battle_setup/Battle.h"
#include "simulation/rules/commands/Commands.h"
#include "simulation/rules/common/Battle.h"
#include "tools/battle/script/ScriptPlayer.h"

namespace RulesTest {
namespace {

using namespace Sim;

// Holds what the pause test compares for one entity: its health and its position. The test plays
// the tutorial script up to a fixed limit, pauses, and takes a snapshot of all such entities. It
// then ticks on and compares, first paused and then resumed. Commands take effect after a delay,
// so the snapshot must come after the pause has been carried out.
struct Body {
  Fixed Health;
  FixedVector3 Position;
  bool operator==(const Body&) const = default;
};

// Copies the values out of the frame, so a snapshot stays as it was while the runner ticks on.
// Entities are keyed by index, so one that appears or disappears changes the map just as a moved
// or wounded one does.
std::map<uint32_t, Body> Field(Frame& f) {
  std::map<uint32_t, Body> field;
  for (auto [e, health, transform] : f.Filter<HealthComp, Transform3D>())
    field[e.Index] = {health->HealthValue, transform->Position};
  return field;
}

TEST(BattlePause, NothingMovesOrFightsWhilePausedAndTheFightGoesOnAfter) {
  const Content::LoadedContent content =
      Content::LoadContent(std::filesystem::path(FORTLINE_SOURCE_DIR) / "content", Content::BattleContent);
  std::ifstream file(std::filesystem::path(FORTLINE_SOURCE_DIR) / "content/battle/tutorial/Tutorial.script");
  std::stringstream text;
  text << file.rdbuf();
  BattleSetup::Battle battle =
      BattleSetup::MakeBattle(content, *content.Find<Content::MatchSetup>("battle/tutorial/Match"));
  battle.Start();
  BattleScript::FrameWorld world(*battle.Runner, [&](std::string_view a) { return content.IdOf(a); });
  constexpr int64_t MidFight = 6000;
  // A tutorial won before the limit would leave no fight to pause, and the comparisons below would
  // then prove little, so the test stops here in that case.
  ASSERT_FALSE(
      BattleScript::PlayScript(*battle.Runner, BattleScript::ParseScript(text.str()), world, MidFight).TutorialWon);

  auto pause = [&](bool on) {
    TutorialPauseGameCommand command;
    command.IsPause = on;
    battle.Runner->SendCommand(0, command);
    // The loop runs one tick more than the command delay, so the command has been executed when
    // the lambda returns.
    for (int i = 0; i <= SimulationRunner::CommandDelayTicks; ++i) battle.Runner->Tick();
  };
  auto tick = [&](int ticks) {
    for (int i = 0; i < ticks; ++i) battle.Runner->Tick();
  };
  pause(true);
  const std::map<uint32_t, Body> paused = Field(battle.Runner->Latest());
  const Fixed timer = GlobalGameController(battle.Runner->Latest()).TimeMapMode;
  tick(300);
  // The equality is exact, with no tolerance: one point of health lost or the smallest step by any
  // entity in 300 ticks fails it.
  EXPECT_EQ(Field(battle.Runner->Latest()), paused);
  EXPECT_EQ(GlobalGameController(battle.Runner->Latest()).TimeMapMode, timer);
  pause(false);
  tick(300);
  // A difference anywhere is enough here, as the test does not fix how the fight continues.
  EXPECT_NE(Field(battle.Runner->Latest()), paused);
}

}  // namespace
}  // namespace RulesTest
