// Costs of the flow-field layer: one full-grid search on an open and on a maze-like grid, the
// same search asked again of the kept searches, and one steering tick for 50, 200 and 1,000 movers walking their fields
// among neighbours.
#include <benchmark/benchmark.h>

#include "simulation/flowfield/FlowFieldSearch.h"
#include "simulation/flowfield/SearchCache.h"
#include "tests/simulation/flowfield/FlowWorld.h"

namespace Sim::FlowTest {
namespace {

void RunSearch(benchmark::State& state, const FlowField& grid, int target) {
  auto mover = std::make_unique<FlowFieldPathFinderComp>();
  SearchWork work;
  for (auto _ : state) {
    benchmark::DoNotOptimize(SearchFlowField(grid, static_cast<int16_t>(target), *mover, work));
    benchmark::ClobberMemory();
  }
}

void SearchOpenGrid(benchmark::State& state) { RunSearch(state, *MakeGrid(1), At(20, 24)); }

// Wall rows every fourth row, each open at one end in turn: a serpentine corridor.
void SearchMazeGrid(benchmark::State& state) {
  auto grid = MakeGrid(1);
  for (int row = 2; row < FlowGrid::GridSizeX; row += 4) {
    const int gap = (row / 4) % 2 == 0 ? FlowGrid::GridSizeZ_Minus_1 : 0;
    for (int column = 0; column < FlowGrid::GridSizeZ; ++column) {
      if (column != gap) grid->BaseFlowFields[At(row, column)].Cost = 200;
    }
  }
  RunSearch(state, *grid, At(0, 0));
}

void SearchAskedAgain(benchmark::State& state) {
  const auto grid = MakeGrid(1);
  auto mover = std::make_unique<FlowFieldPathFinderComp>();
  auto cache = std::make_unique<SearchCache>();
  SearchWork work;
  const auto target = static_cast<int16_t>(At(20, 24));
  for (auto _ : state) {
    benchmark::DoNotOptimize(cache->Search(*grid, target, *mover, work));
    benchmark::ClobberMemory();
  }
}

void SteeringTick(benchmark::State& state) {
  FlowWorld world(1);
  const int movers = static_cast<int>(state.range(0));
  // Movers in loose ranks over the left half, all bound for the right edge.
  for (int i = 0; i < movers; ++i) {
    const Fixed x = Fixed::FromInt(-38) + Fixed::FromRatio(i % 50 * 152, 100);
    const Fixed z = Fixed::FromInt(-46) + Fixed::FromRatio(i / 50 * 110, 100);
    const EntityHandle e = world.AddMover(Ground(x, z));
    world.SendTo(e, CentreOf(20, 46));
  }
  while (FlowFieldsHelper::PendingSearches(world.F()) > 0) FlowFieldsHelper::RunQueuedSearches(world.F());
  world.Tick();  // schedules and answers this tick's neighbour queries
  FlowFieldSteeringSystem steering;
  for (auto _ : state) {
    steering.Update(world.F());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * movers);
}

BENCHMARK(SearchOpenGrid)->Unit(benchmark::kMicrosecond);
BENCHMARK(SearchMazeGrid)->Unit(benchmark::kMicrosecond);
BENCHMARK(SearchAskedAgain)->Unit(benchmark::kMicrosecond);
BENCHMARK(SteeringTick)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Sim::FlowTest
