// One tick of the whole system loop in the test battle once it is under way.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "battle_setup/Battle.h"
#include "tools/battle/script/ScriptPlayer.h"

namespace {

void SystemLoopTick(benchmark::State& state) {
  Content::LoadedContent content =
      Content::LoadContent(std::filesystem::path(FORTLINE_SOURCE_DIR) / "content", Content::BattleContent);
  BattleSetup::Battle battle =
      BattleSetup::MakeBattle(content, *content.Find<Content::MatchSetup>("battle/test/Match"));
  battle.Start();
  BattleScript::FrameWorld world(*battle.Runner, [&](std::string_view address) { return content.IdOf(address); });
  BattleScript::PlayScript(*battle.Runner, BattleScript::ParseScript("0: state PLAY\n"), world, 600);
  for (auto _ : state) battle.Runner->Tick();
}
BENCHMARK(SystemLoopTick);

}  // namespace
