// Tick cost of a pitched battle on the first campaign map: two blocks of swordsmen and grunts,
// half the units a side, set up a few metres apart so every unit fights within the first
// seconds. The counter "tick" is the wall time of one tick on one core.
#include <benchmark/benchmark.h>

#include "battle_setup/LevelMatch.h"
#include "simulation/rules/commands/Commands.h"
#include "simulation/rules/troops/TroopInit.h"
#include "simulation/schema/GameSchema.h"
#include "simulation/schema/UnitComponents.h"
#include "tools/battle/campaign/LevelRun.h"

namespace {

constexpr int32_t Columns = 25;  // a block's width; its depth grows with the units

const Campaign::Shipped& Shipped() {
  static const Campaign::Shipped shipped = Campaign::Shipped::Load(FORTLINE_SOURCE_DIR "/content");
  return shipped;
}

// One side's block, its front row at `front`, rows going away from the other side by `step`.
void PlaceBlock(Sim::Frame& f, const Content::LoadedContent& content, const char* troop, bool ally, int32_t units,
                int32_t front, int32_t step) {
  const auto* config = content.Find<Sim::TroopStatsDataConfig>(troop);
  const Sim::RuntimeConfig& match = Sim::Match(f);
  const Sim::AssetRefHeathCompConfig health =
      Sim::RefTo(match.GetHealthConfigByType(f, ally ? Sim::HealthCompConfig::TROOP : Sim::HealthCompConfig::ENEMY));
  for (int32_t i = 0; i < units; ++i) {
    const Sim::EntityHandle e = f.Create(config->Troop[0].Id);
    Sim::HFSMHelper::SetupHFSM(f, e, ally ? match.HFSMRoot : match.HFSMRootEnemy);
    if (ally) {
      Sim::InitTroop(f, *config, e, 0, 0, Sim::Fixed::One(), health);
    } else {
      Sim::InitEnemy(f, *config, e, Sim::Fixed::One(), health);
    }
    auto* transform = f.Get<Sim::Transform3D>(e);
    transform->Position = Sim::FixedVector3::FromInt(i % Columns - Columns / 2, 0, front + step * (i / Columns));
    transform->LookAt(Sim::FixedVector3::FromInt(0, 0, front - step * 10));
    auto* move = f.Get<Sim::MoveComp>(e);
    move->MovePosition = transform->Position;
    move->DefaultPosition = Sim::FixedVector3::FromInt(0, 0, front - step * 20);
  }
}

// A started campaign battle in PLAY with `units` fighting units on the field.
BattleSetup::Battle MakeStressBattle(int32_t units) {
  const Campaign::Shipped& shipped = Shipped();
  BattleSetup::Battle battle = BattleSetup::MakeLevelBattle(shipped.Content, shipped.Tables, 0, 0);
  battle.Start();
  Sim::SimulationRunner& runner = *battle.Runner;
  Sim::GameStateCommand play;
  play.State = static_cast<Sim::byte>(Sim::GameState::PLAY);
  while (Sim::GlobalGameController(runner.Latest()).GameState != Sim::GameState::PLAY) {
    if (Sim::GlobalGameController(runner.Latest()).GameState == Sim::GameState::READY_FOR_PLAY)
      runner.SendCommand(0, play);
    runner.Tick();
  }
  Sim::Frame& f = runner.Latest();
  PlaceBlock(f, shipped.Content, "battle/campaign/troops/sword", true, units / 2, -3, -1);
  PlaceBlock(f, shipped.Content, "battle/campaign/enemies/grunt", false, units - units / 2, 3, 1);
  return battle;
}

void StressBattle(benchmark::State& state) {
  constexpr int64_t Ticks = 120;  // the first two seconds of the fight
  const auto units = static_cast<int32_t>(state.range(0));
  int64_t played = 0;
  for (auto _ : state) {
    state.PauseTiming();
    BattleSetup::Battle battle = MakeStressBattle(units);
    for (int i = 0; i < 30; ++i) battle.Runner->Tick();  // the blocks close in
    state.ResumeTiming();
    for (int64_t i = 0; i < Ticks; ++i) battle.Runner->Tick();
    played += Ticks;
    state.PauseTiming();
    battle.Runner->Shutdown();
    state.ResumeTiming();
  }
  state.counters["tick"] =
      benchmark::Counter(static_cast<double>(played), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(StressBattle)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
