#include <gtest/gtest.h>

#include <memory>

#include "simulation/flowfield/FieldPatch.h"
#include "simulation/flowfield/GridSteps.h"
#include "tests/simulation/flowfield/GridFixtures.h"

namespace Sim {
namespace {

using FlowTest::At;

TEST(GridSteps, ReverseStepsHaveANegativeDotProduct) {
  EXPECT_TRUE(IsReveserVector(Vector2Int::BotLeft, WordDir::Top));
  EXPECT_TRUE(IsReveserVector(Vector2Int::Bot, WordDir::Top));
  EXPECT_FALSE(IsReveserVector(Vector2Int::Left, WordDir::Top));
  EXPECT_FALSE(IsReveserVector(Vector2Int::Zero, WordDir::Top));
  EXPECT_TRUE(IsReveserVector(Vector2Int::Left, WordDir::TopRight));
  EXPECT_FALSE(IsReveserVector(Vector2Int::BotRight, WordDir::TopRight));
  for (Vector2Int step : {Vector2Int::Top, Vector2Int::Bot, Vector2Int::Left, Vector2Int::BotRight})
    EXPECT_FALSE(IsReveserVector(step, WordDir::None));
}

TEST(FieldPatch, NeighbourListsStayOnTheGrid) {
  const NeighbourList middle = TakeNeigborCell(At(10, 10));
  EXPECT_EQ(middle.Count, 8);
  const WordDir order[] = {WordDir::Left,     WordDir::Right, WordDir::Top,     WordDir::TopLeft,
                           WordDir::TopRight, WordDir::Bot,   WordDir::BotLeft, WordDir::BotRight};
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(middle.Dirs[k], order[k]);
    EXPECT_EQ(middle.Cells[k], At(10, 10) + StepOf(order[k]).X * 48 + StepOf(order[k]).Y);
  }
  const NeighbourList left = TakeNeigborCell(At(10, 0));
  ASSERT_EQ(left.Count, 5);
  EXPECT_EQ(left.Dirs[0], WordDir::Right);
  EXPECT_EQ(left.Dirs[4], WordDir::BotRight);
  EXPECT_EQ(TakeNeigborCell(At(0, 0)).Count, 3);
  EXPECT_EQ(TakeNeigborCell(At(39, 47)).Count, 3);
}

class RePathTest : public ::testing::Test {
 protected:
  RePathTest() {
    field->Cost.fill(50);
    field->VectorMove.fill(Vector2Int::Zero);
  }
  void Set(int row, int column, uint8_t cost, Vector2Int step) {
    field->Cost[At(row, column)] = cost;
    field->VectorMove[At(row, column)] = step;
  }
  Vector2Int StepAt(int row, int column) const { return field->VectorMove[At(row, column)]; }

  std::unique_ptr<FlowFieldCost> field = std::make_unique<FlowFieldCost>();
};

TEST_F(RePathTest, CheaperCandidateThatDoesNotPointBackWins) {
  // Changed cell (10, 10); its right neighbour n = (10, 11) stepped Left into it.
  Set(10, 11, 60, Vector2Int::Left);
  Set(9, 11, 40, Vector2Int::Zero);   // Top candidate: cheaper than the start value, taken
  Set(11, 11, 30, Vector2Int::Top);   // Bot candidate: cheaper still but points back at n
  Set(10, 12, 45, Vector2Int::Zero);  // Right candidate: not cheaper than Top's 40
  RePathCell(*field, At(10, 11), WordDir::Right);
  EXPECT_EQ(StepAt(10, 11), Vector2Int::Top);
}

// Candidates of equal cost: the first in the candidate order (sideways ones before straight on) wins.
TEST_F(RePathTest, OnEqualCostsTheEarlierCandidateWins) {
  struct Case {
    Vector2Int TopStep;  // the Top candidate's own step (Bot points back at n)
    Vector2Int Expected;
  };
  for (const Case& c : {Case{Vector2Int::Zero, Vector2Int::Top}, Case{Vector2Int::Bot, Vector2Int::Bot}}) {
    field->VectorMove.fill(Vector2Int::Zero);
    Set(10, 11, 60, Vector2Int::Left);  // n, right of the changed cell (10, 10)
    Set(9, 11, 40, c.TopStep);
    Set(11, 11, 40, Vector2Int::Zero);
    Set(10, 12, 40, Vector2Int::Zero);
    RePathCell(*field, At(10, 11), WordDir::Right);
    EXPECT_EQ(StepAt(10, 11), c.Expected);
  }
}

TEST_F(RePathTest, StepsNotLeadingIntoTheChangedSideStay) {
  Set(10, 9, 60, Vector2Int::Top);
  RePathCell(*field, At(10, 9), WordDir::Left);
  EXPECT_EQ(StepAt(10, 9), Vector2Int::Top);
  Set(10, 9, 60, Vector2Int::BotLeft);
  RePathCell(*field, At(10, 9), WordDir::Left);
  EXPECT_EQ(StepAt(10, 9), Vector2Int::BotLeft);
}

struct TrappedCase {
  int Row, Column;
  Vector2Int Step;  // n's step into the changed cell
  WordDir Dir;      // from the changed cell to n
  Vector2Int Expected;
};

TEST_F(RePathTest, WhenEveryCandidatePointsBackOrthogonalsTurnSidewaysOnTheGrid) {
  const TrappedCase cases[] = {
      {20, 20, Vector2Int::Top, WordDir::Bot, Vector2Int::Right},
      {20, 47, Vector2Int::Top, WordDir::Bot, Vector2Int::Left},  // Right would leave the grid
      {5, 11, Vector2Int::Left, WordDir::Right, Vector2Int::Top},
      {0, 11, Vector2Int::Left, WordDir::Right, Vector2Int::Bot},            // Top would leave the grid
      {9, 9, Vector2Int::BotRight, WordDir::TopLeft, Vector2Int::BotRight},  // diagonals keep their step
  };
  for (const TrappedCase& c : cases) {
    field->VectorMove.fill(Vector2Int::Zero);
    Set(c.Row, c.Column, 60, c.Step);
    // Every orthogonal neighbour of n steps into n.
    if (c.Column > 0) Set(c.Row, c.Column - 1, 10, Vector2Int::Right);
    if (c.Column < 47) Set(c.Row, c.Column + 1, 10, Vector2Int::Left);
    if (c.Row > 0) Set(c.Row - 1, c.Column, 10, Vector2Int::Bot);
    if (c.Row < 39) Set(c.Row + 1, c.Column, 10, Vector2Int::Top);
    RePathCell(*field, At(c.Row, c.Column), c.Dir);
    EXPECT_EQ(StepAt(c.Row, c.Column), c.Expected) << c.Row << "," << c.Column;
  }
}

TEST(FieldPatch, ShiftedCostsSaturateAndKeepTheTargetMark) {
  auto field = std::make_unique<FlowFieldCost>();
  struct Case {
    uint8_t Before;
    bool Increase;
    uint8_t After;
  } cases[] = {{0, true, 0},     {0, false, 0},    {99, true, 199}, {156, true, 255},
               {255, true, 255}, {199, false, 99}, {50, false, 1},  {255, false, 255}};
  for (const Case& c : cases) {
    field->Cost[7] = c.Before;
    ShiftFieldCost(*field, 7, 100, c.Increase);
    EXPECT_EQ(field->Cost[7], c.After) << int(c.Before) << (c.Increase ? " up" : " down");
  }
}

}  // namespace
}  // namespace Sim
