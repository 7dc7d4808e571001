#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <queue>
#include <random>
#include <vector>

#include "simulation/flowfield/FlowFieldSearch.h"
#include "tests/simulation/flowfield/GridFixtures.h"

namespace Sim {
namespace {

using FlowTest::At;
using FlowTest::MakeGrid;

class FlowFieldSearchTest : public ::testing::Test {
 protected:
  void Search(int target) { finished = SearchFlowField(*grid, static_cast<int16_t>(target), *mover, work); }
  int CostAt(int row, int column) const { return mover->Fields.Cost[At(row, column)]; }
  Vector2Int StepAt(int row, int column) const { return mover->Fields.VectorMove[At(row, column)]; }

  std::unique_ptr<FlowField> grid = MakeGrid(5);
  std::unique_ptr<FlowFieldPathFinderComp> mover = std::make_unique<FlowFieldPathFinderComp>();
  SearchWork work;
  bool finished = false;
};

TEST_F(FlowFieldSearchTest, UniformGridGivesOrthogonalAndDiagonalSteps) {
  Search(At(10, 10));
  EXPECT_TRUE(finished);
  EXPECT_EQ(mover->TargetIndex, At(10, 10));
  EXPECT_EQ(CostAt(10, 10), 0);
  EXPECT_EQ(StepAt(10, 10), Vector2Int::Zero);
  EXPECT_EQ(CostAt(10, 11), 5);
  EXPECT_EQ(StepAt(10, 11), Vector2Int::Left);
  EXPECT_EQ(CostAt(9, 10), 5);
  EXPECT_EQ(StepAt(9, 10), Vector2Int::Bot);
  EXPECT_EQ(CostAt(11, 11), 10);
  EXPECT_EQ(StepAt(11, 11), Vector2Int::TopLeft);
  EXPECT_EQ(CostAt(9, 9), 10);
  EXPECT_EQ(StepAt(9, 9), Vector2Int::BotRight);
}

// The direction pass on hand-set integrated costs: every cell 200 unless set.
class DirectionPassTest : public ::testing::Test {
 protected:
  DirectionPassTest() { work.BestCost.fill(200); }
  void Set(int row, int column, uint8_t cost) { work.BestCost[At(row, column)] = cost; }
  Vector2Int StepAt(int row, int column) {
    WriteDirections(work, *field);
    return field->VectorMove[At(row, column)];
  }

  SearchWork work;
  std::unique_ptr<FlowFieldCost> field = std::make_unique<FlowFieldCost>();
};

TEST_F(DirectionPassTest, EqualNeighboursGoLeftBeforeRightAndUpBeforeDown) {
  Set(10, 9, 50);
  Set(10, 11, 50);
  EXPECT_EQ(StepAt(10, 10), Vector2Int::Left);
  Set(9, 20, 50);
  Set(11, 20, 50);
  EXPECT_EQ(StepAt(10, 20), Vector2Int::Top);
}

TEST_F(DirectionPassTest, DiagonalOnlyWhenNoLosingOrthogonalIsDearerThan100) {
  // All orthogonal neighbours of (10, 10) at 100: the diagonal at 20 wins.
  Set(10, 10, 150);
  for (auto [r, c] : {std::pair{10, 9}, {10, 11}, {9, 10}, {11, 10}}) Set(r, c, 100);
  Set(9, 9, 20);
  EXPECT_EQ(StepAt(10, 10), Vector2Int::TopLeft);
  // One losing orthogonal at 101 bans the corner: the best orthogonal wins instead.
  Set(11, 10, 101);
  EXPECT_EQ(StepAt(10, 10), Vector2Int::Left);
}

TEST_F(DirectionPassTest, CellsWithoutACheaperNeighbourKeepZero) {
  Set(5, 5, 0);
  Set(5, 6, 0);
  EXPECT_EQ(StepAt(5, 5), Vector2Int::Zero);
  EXPECT_EQ(StepAt(30, 30), Vector2Int::Zero);
  // Edge cells never look off the grid.
  Set(0, 1, 10);
  EXPECT_EQ(StepAt(0, 0), Vector2Int::Right);
}

TEST_F(FlowFieldSearchTest, DearCellsAreCrossedAtTheirCostButNotCornerCut) {
  grid->BaseFlowFields[At(11, 10)].Cost = 200;
  Search(At(10, 10));
  EXPECT_EQ(CostAt(11, 10), 200);
  EXPECT_EQ(CostAt(12, 10), 20);  // around the dear cell, not through it
  // (11, 11) sits next to the dear cell: no TopLeft into the target, it goes up.
  EXPECT_EQ(StepAt(11, 11), Vector2Int::Top);
  EXPECT_EQ(StepAt(9, 9), Vector2Int::BotRight);
}

TEST_F(FlowFieldSearchTest, EnclosedCellStaysUnreached) {
  const int pocket = At(5, 5);
  for (int offset : {-49, -48, -47, -1, 1, 47, 48, 49}) grid->BaseFlowFields[pocket + offset].Cost = 255;
  Search(At(30, 30));
  EXPECT_TRUE(finished);
  EXPECT_EQ(mover->Fields.Cost[pocket], 255);
  EXPECT_EQ(mover->Fields.VectorMove[pocket], Vector2Int::Zero);
}

// A cell's neighbours on the grid: left, right, up, down.
std::vector<int> NeighboursOf(int cell) {
  std::vector<int> neighbours;
  if (FlowGrid::HasLeft(cell)) neighbours.push_back(cell - 1);
  if (FlowGrid::HasRight(cell)) neighbours.push_back(cell + 1);
  if (FlowGrid::HasTop(cell)) neighbours.push_back(cell - FlowGrid::GridSizeZ);
  if (FlowGrid::HasBot(cell)) neighbours.push_back(cell + FlowGrid::GridSizeZ);
  return neighbours;
}

// Cheapest sums of base costs from the target (its own cost not counted), capped at 255;
// cells reached only through saturated cells stay 255.
std::vector<int> ReferenceCosts(const FlowField& grid, int target) {
  std::vector<int> best(FlowGrid::FlowFieldLenght, 1 << 20);
  using Entry = std::pair<int, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  best[target] = 0;
  open.push({0, target});
  while (!open.empty()) {
    auto [cost, cell] = open.top();
    open.pop();
    if (cost != best[cell] || cost >= 255) continue;
    for (int next : NeighboursOf(cell)) {
      const int total = cost + grid.BaseFlowFields[next].Cost;
      if (total < best[next]) {
        best[next] = total;
        open.push({total, next});
      }
    }
  }
  for (int& cost : best) cost = std::min(cost, 255);
  return best;
}

// The wave step by step as plainly as it can be written: first in, first out, a cell queued
// again whenever it gets cheaper, giving up after SearchWork::MaxDequeues while cells wait.
struct PlainWave {
  std::vector<int> Costs;
  bool Finished = true;
};
PlainWave PlainWaveFrom(const FlowField& grid, int target) {
  PlainWave wave{std::vector<int>(FlowGrid::FlowFieldLenght, 255)};
  std::vector<bool> reached(FlowGrid::FlowFieldLenght, false);
  std::deque<int> queue{target};
  wave.Costs[target] = 0;
  reached[target] = true;
  for (int dequeues = 1; !queue.empty(); ++dequeues) {
    const int cell = queue.front();
    queue.pop_front();
    if (wave.Costs[cell] == 255) continue;
    for (int next : NeighboursOf(cell)) {
      const int total = wave.Costs[cell] + grid.BaseFlowFields[next].Cost;
      if (reached[next] && wave.Costs[next] <= total) continue;
      wave.Costs[next] = std::min(total, 255);
      reached[next] = true;
      queue.push_back(next);
    }
    if (dequeues > SearchWork::MaxDequeues && !queue.empty()) {
      wave.Finished = false;
      return wave;
    }
  }
  return wave;
}

TEST_F(FlowFieldSearchTest, TheWaveGivesTheCostsOfThePlainWaveAndGivesUpWithIt) {
  struct Case {
    const char* What;
    std::function<void(FlowField&)> Make;
    int Target;
  };
  const auto rough = [](unsigned seed) {
    return [seed](FlowField& grid) {
      std::mt19937 random(seed);
      for (Cell& cell : grid.BaseFlowFields) cell.Cost = static_cast<uint8_t>(random() % 3 == 0 ? 255 : random() % 40);
    };
  };
  // The serpentine sealed below by saturating cells but for a dear gate into a pocket: the
  // gate passes the wave only once its far end has got cheap, at the very end, so the last
  // dequeues, past the limit, are the pocket's saturated walls, and no reason to give up.
  const auto lateGate = [](FlowField& grid) {
    FlowTest::MakeZeroCostSerpentine(grid, 0);
    for (int cell = At(36, 0); cell < FlowGrid::FlowFieldLenght; ++cell) grid.BaseFlowFields[cell].Cost = 255;
    grid.BaseFlowFields[At(36, 0)].Cost = 254;
    grid.BaseFlowFields[At(37, 0)].Cost = 0;
    for (int column = 0; column < 33; ++column) grid.BaseFlowFields[At(38, column)].Cost = 0;
  };
  const std::vector<Case> cases{
      {"open grid, a corner", [](FlowField&) {}, At(0, 0)},
      {"open grid, the last cell", [](FlowField&) {}, FlowGrid::FlowFieldLenght - 1},
      {"every neighbour saturates",
       [](FlowField& grid) {
         for (Cell& c : grid.BaseFlowFields) c.Cost = 255;
       },
       At(20, 20)},
      {"rough ground with walls", rough(3), At(17, 31)},
      {"rough ground, target on an edge", rough(4), At(39, 5)},
      {"a serpentine that gives up", [](FlowField& grid) { FlowTest::MakeZeroCostSerpentine(grid, 0); }, At(0, 0)},
      {"giving up from the middle", [](FlowField& grid) { FlowTest::MakeZeroCostSerpentine(grid, 0); }, At(20, 24)},
      {"giving up among saturated cells", [](FlowField& grid) { FlowTest::MakeZeroCostSerpentine(grid, 3); }, At(0, 0)},
      {"giving up among fewer saturated cells", [](FlowField& grid) { FlowTest::MakeZeroCostSerpentine(grid, 7); },
       At(0, 0)},
      {"past the limit on saturated cells only", lateGate, At(0, 0)},
  };
  int gaveUp = 0;
  for (const Case& c : cases) {
    grid = MakeGrid(5);
    c.Make(*grid);
    const PlainWave expected = PlainWaveFrom(*grid, c.Target);
    Search(c.Target);
    EXPECT_EQ(finished, expected.Finished) << c.What;
    gaveUp += !expected.Finished;
    for (int i = 0; i < FlowGrid::FlowFieldLenght; ++i)
      ASSERT_EQ(mover->Fields.Cost[i], expected.Costs[i]) << c.What << ", cell " << i;
  }
  EXPECT_GT(gaveUp, 0);
}

TEST_F(FlowFieldSearchTest, IntegratedCostsAreCheapestSumsAndStepsGoDownhill) {
  std::mt19937 random(7);
  for (int round = 0; round < 6; ++round) {
    // Rough terrain with walls: costs from 1 to 99 and some blocked cells.
    for (Cell& cell : grid->BaseFlowFields) {
      const int roll = static_cast<int>(random() % 100);
      cell.Cost = static_cast<uint8_t>(roll < 8 ? 200 + roll : 1 + random() % (round % 2 ? 99 : 9));
    }
    const int target = static_cast<int>(random() % FlowGrid::FlowFieldLenght);
    Search(target);
    ASSERT_TRUE(finished);
    const std::vector<int> expected = ReferenceCosts(*grid, target);
    for (int i = 0; i < FlowGrid::FlowFieldLenght; ++i) {
      ASSERT_EQ(mover->Fields.Cost[i], expected[i]) << "cell " << i << " round " << round;
      const Vector2Int step = mover->Fields.VectorMove[i];
      if (step == Vector2Int::Zero) continue;
      const int next = i + step.X * 48 + step.Y;
      ASSERT_LT(mover->Fields.Cost[next], mover->Fields.Cost[i]) << "cell " << i;
    }
  }
}

}  // namespace
}  // namespace Sim
