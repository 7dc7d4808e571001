// Battle speed of the heaviest campaign levels with the bot playing, to their end: ticks per
// second of wall time; 60 ticks are one second of battle, so ticks/s / 60 is the real-time
// multiple. Level 28 has the longest battle, level 40 the most units.
#include <benchmark/benchmark.h>

#include "tools/battle/campaign/LevelRun.h"

namespace {

void HeaviestLevel(benchmark::State& state) {
  static const Campaign::Shipped shipped = Campaign::Shipped::Load(FORTLINE_SOURCE_DIR "/content");
  const auto level = static_cast<int>(state.range(0)) - 1;
  int64_t played = 0;
  for (auto _ : state) played += Campaign::PlayLevel(shipped, level, "bot").Ticks;
  state.counters["ticks/s"] = benchmark::Counter(static_cast<double>(played), benchmark::Counter::kIsRate);
  state.counters["x realtime"] = benchmark::Counter(static_cast<double>(played) / 60.0, benchmark::Counter::kIsRate);
}
BENCHMARK(HeaviestLevel)->Arg(28)->Arg(40)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
