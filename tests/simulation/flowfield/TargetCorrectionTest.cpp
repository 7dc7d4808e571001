#include <gtest/gtest.h>

#include "simulation/flowfield/TargetCorrection.h"
#include "tests/simulation/flowfield/GridFixtures.h"

namespace Sim {
namespace {

using FlowTest::At;
using FlowTest::MakeGrid;

class TargetCorrectionTest : public ::testing::Test {
 protected:
  int Correct(int start, int target) { return CorrectTarget(*grid, start, target, work); }
  void Block(int row, int column, uint8_t cost = 200) { grid->BaseFlowFields[At(row, column)].Cost = cost; }

  std::unique_ptr<FlowField> grid = MakeGrid(5);
  CorrectionWork work;
};

TEST_F(TargetCorrectionTest, PassableTargetsStayAndTheLimitIs100) {
  Block(10, 20, 99);
  EXPECT_EQ(Correct(At(10, 10), At(10, 20)), At(10, 20));
  Block(10, 20, 100);
  EXPECT_NE(Correct(At(10, 10), At(10, 20)), At(10, 20));
}

TEST_F(TargetCorrectionTest, PicksTheFreeNeighbourNearestTheStart) {
  Block(10, 20);
  EXPECT_EQ(Correct(At(10, 10), At(10, 20)), At(10, 19));
  EXPECT_EQ(Correct(At(10, 30), At(10, 20)), At(10, 21));
}

TEST_F(TargetCorrectionTest, WalksThroughABlockedAreaToItsNearestEdge) {
  // A 5 x 5 building; the start is below it, so the way out is its lower side.
  for (int r = 18; r <= 22; ++r)
    for (int c = 22; c <= 26; ++c) Block(r, c);
  EXPECT_EQ(Correct(At(30, 24), At(20, 24)), At(23, 24));
  EXPECT_EQ(Correct(At(20, 0), At(20, 24)), At(20, 21));
}

TEST_F(TargetCorrectionTest, EqualDistancesGoToTheFirstOffered) {
  // A mover standing on its blocked target: all four neighbours are one cell away,
  // and left is offered first.
  Block(20, 20);
  EXPECT_EQ(Correct(At(20, 20), At(20, 20)), At(20, 19));
  // Then right, when left is blocked too.
  Block(20, 19);
  EXPECT_EQ(Correct(At(20, 20), At(20, 20)), At(20, 21));
}

TEST_F(TargetCorrectionTest, FullyBlockedGridHasNoCell) {
  grid = MakeGrid(200);
  EXPECT_EQ(Correct(At(0, 0), At(20, 20)), -1);
  // The work is reusable afterwards.
  grid = MakeGrid(5);
  Block(20, 20);
  EXPECT_EQ(Correct(At(20, 0), At(20, 20)), At(20, 19));
}

}  // namespace
}  // namespace Sim
