/*
 * Sends one long sequence of searches through a single SearchCache and compares each with an
 * uncached SearchFlowField on the same grid. The grid and the cache carry over from step to step,
 * so the order of the steps is part of the test: a search counts as a repeat only because of the
 * steps before it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "simulation/flowfield/SearchCache.h"
#include "tests/simulation/flowfield/GridFixtures.h"

namespace Sim {
namespace {

using FlowTest::At;
using FlowTest::MakeGrid;

// Change edits the shared grid before the search and stays in force for later steps. Finished is
// the result wanted from both the cached and the fresh search.
struct Step {
  const char* What;
  std::function<void(FlowField&)> Change;
  int Target;
  bool Finished = true;
};

TEST(SearchCacheTest, EverySearchMatchesAFreshOne) {
  const auto none = [](FlowField&) {};
  const auto dearer = [](FlowField& grid) { grid.BaseFlowFields[At(12, 12)].Cost = 6; };
  // 5 is the cost MakeGrid gave this cell, so this undoes dearer exactly.
  const auto back = [](FlowField& grid) { grid.BaseFlowFields[At(12, 12)].Cost = 5; };
  std::vector<Step> steps{
      {"first search", none, At(10, 10)},
      {"asked again", none, At(10, 10)},
      {"one cell dearer", dearer, At(10, 10)},
      {"the cell back as it was", back, At(10, 10)},
      {"another target", none, At(30, 40)},
      {"last cell of the grid", none, FlowGrid::FlowFieldLenght - 1},
      {"a wave that gives up", [](FlowField& grid) { FlowTest::MakeZeroCostSerpentine(grid, 0); }, At(0, 0), false},
      {"the wave that gave up, again", none, At(0, 0), false},
  };
  // More targets than the cache keeps, then the first grid and target again.
  for (int i = 0; i < SearchCache::Slots + 1; ++i) steps.push_back({"filling", back, At(20, i)});
  steps.push_back({"pushed out long ago", back, At(10, 10)});

  auto grid = MakeGrid(5);
  SearchCache cache;
  SearchWork work, freshWork;
  auto cached = std::make_unique<FlowFieldPathFinderComp>();
  auto fresh = std::make_unique<FlowFieldPathFinderComp>();
  for (const Step& step : steps) {
    step.Change(*grid);
    // Whatever the mover held before is overwritten.
    cached->Fields.Cost.fill(77);
    // Without the refill, "asked again" would pass even if Search wrote nothing, since the mover
    // would still hold the first result.
    cached->Fields.VectorMove.fill(Vector2Int::TopRight);
    const auto target = static_cast<int16_t>(step.Target);
    const bool finished = cache.Search(*grid, target, *cached, work);
    EXPECT_EQ(SearchFlowField(*grid, target, *fresh, freshWork), step.Finished) << step.What;
    EXPECT_EQ(finished, step.Finished) << step.What;
    EXPECT_EQ(cached->TargetIndex, target) << step.What;
    // Unfinished waves are compared too, so the cache has to reproduce their partial fields.
    EXPECT_EQ(cached->Fields.Cost, fresh->Fields.Cost) << step.What;
    EXPECT_EQ(cached->Fields.VectorMove, fresh->Fields.VectorMove) << step.What;
  }
}

}  // namespace
}  // namespace Sim
