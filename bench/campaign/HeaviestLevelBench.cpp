// Battle speed on the campaign's last (heaviest) level with the bot playing: ticks per second
// of wall time; 60 ticks are one second of battle, so ticks/s / 60 is the real-time multiple.
#include <benchmark/benchmark.h>

#include "tools/battle/campaign/LevelRun.h"

namespace {

void HeaviestLevel(benchmark::State& state) {
  static const Campaign::Shipped shipped = Campaign::Shipped::Load(FORTLINE_SOURCE_DIR "/content");
  constexpr int64_t Ticks = 60 * 180;  // three minutes of battle
  int64_t played = 0;
  for (auto _ : state) played += Campaign::PlayLevel(shipped, 39, "bot", Ticks).Ticks;
  state.counters["ticks/s"] = benchmark::Counter(static_cast<double>(played), benchmark::Counter::kIsRate);
  state.counters["x realtime"] = benchmark::Counter(static_cast<double>(played) / 60.0, benchmark::Counter::kIsRate);
}
BENCHMARK(HeaviestLevel)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
