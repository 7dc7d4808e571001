#include <gtest/gtest.h>

#include "simulation/flowfield/CellCosts.h"
#include "tests/simulation/flowfield/GridFixtures.h"

namespace Sim {
namespace {

TEST(CellCosts, OverlappingRaisesSaturateAndLowerExactly) {
  auto grid = FlowTest::MakeGrid(60);
  const int cell = 100;
  // A held cell (+100), then two overlapping footprints (+200 each): far past a byte.
  RaiseCellCost(*grid, cell, 100);
  EXPECT_EQ(grid->BaseFlowFields[cell].Cost, 160);
  RaiseCellCost(*grid, cell, 200);
  EXPECT_EQ(grid->BaseFlowFields[cell].Cost, 255);
  RaiseCellCost(*grid, cell, 200);
  EXPECT_EQ(TrueCost(*grid, cell), 560);
  // Taken back in another order, each gives back exactly what it added.
  LowerCellCost(*grid, cell, 100);
  EXPECT_EQ(grid->BaseFlowFields[cell].Cost, 255);
  LowerCellCost(*grid, cell, 200);
  EXPECT_EQ(grid->BaseFlowFields[cell].Cost, 255);
  EXPECT_EQ(TrueCost(*grid, cell), 260);
  LowerCellCost(*grid, cell, 200);
  EXPECT_EQ(grid->BaseFlowFields[cell].Cost, 60);
  EXPECT_EQ(grid->CostOverflow[cell], 0);
}

TEST(CellCosts, LoweringAnUnraisedCellStopsAtZero) {
  auto grid = FlowTest::MakeGrid(30);
  LowerCellCost(*grid, 5, 200);
  EXPECT_EQ(grid->BaseFlowFields[5].Cost, 0);
  EXPECT_EQ(grid->CostOverflow[5], 0);
}

}  // namespace
}  // namespace Sim
