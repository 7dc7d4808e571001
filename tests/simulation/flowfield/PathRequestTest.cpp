/*
 * Follows a path request from order to finished search. SendTo corrects a blocked target, gives
 * back a held cell, records the target on the mover and queues a search; no field is computed yet.
 * Each Tick then serves at most two requests, oldest first, and a served mover has IsMoving set
 * and IsOdered cleared. The tests look at the state between these two stages, so whether a check
 * comes before or after Tick matters.
 */
#include <gtest/gtest.h>

#include "tests/simulation/flowfield/FlowWorld.h"

namespace Sim {
namespace {

using namespace FlowTest;

class PathRequestTest : public ::testing::Test {
 protected:
  FlowWorld world{5};
};

TEST_F(PathRequestTest, BlockedTargetsAreCorrectedAndTheMovePositionFollows) {
  const EntityHandle a = world.AddMover(CentreOf(10, 10));
  world.SetCost(10, 20, 99);
  world.SendTo(a, CentreOf(10, 20));
  EXPECT_EQ(world.Of<FlowFieldPathFinderComp>(a).TargetIndex, At(10, 20));

  world.SetCost(10, 20, 100);
  world.SendTo(a, CentreOf(10, 20));
  // At cost 99 the target was accepted as it stood; at 100 it is blocked and moves one column
  // over, to 19.
  EXPECT_EQ(world.Of<FlowFieldPathFinderComp>(a).TargetIndex, At(10, 19));
  EXPECT_EQ(world.Of<MoveComp>(a).MovePosition, CentreOf(10, 19));
  EXPECT_TRUE(world.Of<MoveComp>(a).IsOdered);
  EXPECT_EQ(world.Of<MoveComp>(a).TimeBackToFlag, Fixed::FromRaw(0x8000));

  // A chasing mover keeps its own move position.
  const EntityHandle chaser = world.AddMover(CentreOf(10, 10));
  world.Of<MoveComp>(chaser).MoveState = MoveState::MoveToAttackEnemy;
  world.SendTo(chaser, CentreOf(10, 20));
  EXPECT_EQ(world.Of<FlowFieldPathFinderComp>(chaser).TargetIndex, At(10, 19));
  // This is the value SendTo wrote itself: the search target was corrected, but the order left the
  // position of a chasing mover alone.
  EXPECT_EQ(world.Of<MoveComp>(chaser).MovePosition, CentreOf(10, 20));
}

TEST_F(PathRequestTest, AtMostTwoSearchesATickOldestFirst) {
  std::vector<EntityHandle> movers;
  for (int i = 0; i < 5; ++i) movers.push_back(world.AddMover(CentreOf(5, 5 + i)));
  for (EntityHandle m : movers) world.SendTo(m, CentreOf(30, 30));
  const auto moving = [&] {
    int count = 0;
    for (EntityHandle m : movers) count += world.Of<MoveComp>(m).IsMoving ? 1 : 0;
    return count;
  };
  EXPECT_EQ(FlowFieldsHelper::PendingSearches(world.F()), 5);
  world.Tick();
  // Five requests at two a tick finish as 2, 4 and 5 movers under way.
  EXPECT_EQ(moving(), 2);
  EXPECT_TRUE(world.Of<MoveComp>(movers[0]).IsMoving);
  EXPECT_TRUE(world.Of<MoveComp>(movers[1]).IsMoving);
  EXPECT_FALSE(world.Of<MoveComp>(movers[0]).IsOdered);
  world.Tick();
  EXPECT_EQ(moving(), 4);
  world.Tick();
  EXPECT_EQ(moving(), 5);
  EXPECT_EQ(FlowFieldsHelper::PendingSearches(world.F()), 0);
}

TEST_F(PathRequestTest, RequestsAreDeduplicatedAndTheLaterSearchWins) {
  const EntityHandle a = world.AddMover(CentreOf(5, 5));
  world.SendTo(a, CentreOf(30, 30));
  world.SendTo(a, CentreOf(30, 30));
  EXPECT_EQ(FlowFieldsHelper::PendingSearches(world.F()), 1);
  world.SendTo(a, CentreOf(20, 40));
  // Only a repeat of the same mover and target is dropped; a new target queues a second request
  // beside the first.
  EXPECT_EQ(FlowFieldsHelper::PendingSearches(world.F()), 2);
  world.Tick();
  const FlowFieldPathFinderComp& finder = world.Of<FlowFieldPathFinderComp>(a);
  EXPECT_EQ(finder.TargetIndex, At(20, 40));
  EXPECT_EQ(finder.Fields.Cost[At(20, 40)], 0);
  EXPECT_EQ(finder.Fields.VectorMove[At(20, 40)], Vector2Int::Zero);
  // Both requests fit into one tick and the second overwrites the first one's field. From (20, 40)
  // to (30, 30) is 10 rows and 10 columns, 20 cells at 5 each, which gives 100.
  EXPECT_EQ(finder.Fields.Cost[At(30, 30)], 5 * (10 + 10));
}

TEST_F(PathRequestTest, GoneMoversUseUpTheirSearch) {
  const EntityHandle gone = world.AddMover(CentreOf(5, 5));
  const EntityHandle a = world.AddMover(CentreOf(6, 5));
  const EntityHandle b = world.AddMover(CentreOf(7, 5));
  world.SendTo(gone, CentreOf(30, 30));
  world.SendTo(a, CentreOf(30, 30));
  world.SendTo(b, CentreOf(30, 30));
  world.F().Destroy(gone);
  // The destroyed mover's request still takes one of the two places in this tick, so a gets the
  // other and b has to wait.
  world.Tick();
  EXPECT_TRUE(world.Of<MoveComp>(a).IsMoving);
  EXPECT_FALSE(world.Of<MoveComp>(b).IsMoving);
}

TEST_F(PathRequestTest, HeldCellIsGivenBackAtRequestTime) {
  FlowFieldSystem system;
  const EntityHandle a = world.AddMover(CentreOf(10, 10));
  system.InceaseCostCell(world.F(), At(10, 10), a);
  EXPECT_EQ(world.CostAt(10, 10), 105);
  world.SendTo(a, CentreOf(30, 30));
  // No tick has run since the hold, so the 100 was given back by the request itself: 105 - 100 =
  // 5.
  EXPECT_EQ(world.CostAt(10, 10), 5);
  EXPECT_EQ(world.Of<FlowFieldPathFinderComp>(a).Fields.IndexCellICreaseCost, 0);
  EXPECT_TRUE(world.Logged.empty());

  // A damaged record of two held cells is reported; only the first cell comes back.
  FlowFieldCost& field = world.Of<FlowFieldPathFinderComp>(a).Fields;
  system.InceaseCostCell(world.F(), At(11, 11), a);
  field.CellICreaseCost[1] = static_cast<int16_t>(At(12, 12));
  // The count is set by hand because InceaseCostCell refuses a second hold.
  field.IndexCellICreaseCost = 2;
  world.SendTo(a, CentreOf(31, 30));
  EXPECT_EQ(world.CostAt(11, 11), 5);
  EXPECT_EQ(field.IndexCellICreaseCost, 0);
  // An ASSERT, since the lines below index the first entry and must not run on an empty list.
  ASSERT_EQ(world.Logged.size(), 1u);
  EXPECT_EQ(world.Logged[0].first, LogLevel::Error);
  EXPECT_EQ(world.Logged[0].second, "wtf");
}

TEST_F(PathRequestTest, StaleTargetIndicesAreNeverWritten) {
  const EntityHandle a = world.AddMover(CentreOf(10, 10));
  FlowFieldPathFinderComp& finder = world.Of<FlowFieldPathFinderComp>(a);
  // The order writes a step into the field at the previous target, so an index outside 0 to 1919
  // has to be skipped there. From the second round on the request repeats a pending one, yet
  // TargetIndex is still renewed.
  for (int16_t stale : {int16_t(-1), int16_t(1920), int16_t(32000)}) {
    finder.TargetIndex = stale;
    world.SendTo(a, CentreOf(30, 30));
    EXPECT_EQ(finder.TargetIndex, At(30, 30));
  }
  // The previous, valid target now points Right until the new search runs.
  world.SendTo(a, CentreOf(20, 20));
  EXPECT_EQ(finder.Fields.VectorMove[At(30, 30)], Vector2Int::Right);
}

TEST_F(PathRequestTest, ANewBattleStartsWithNoPendingRequest) {
  const EntityHandle a = world.AddMover(CentreOf(10, 10));
  world.SendTo(a, CentreOf(30, 30));
  world.SendTo(a, CentreOf(31, 30));
  // Three different targets are more than one tick could serve, so a leftover request would show
  // up in the count below.
  world.SendTo(a, CentreOf(32, 30));
  FlowFieldsHelper::InitTempFields(world.F());
  EXPECT_EQ(FlowFieldsHelper::PendingSearches(world.F()), 0);
  world.Tick();
  EXPECT_FALSE(world.Of<MoveComp>(a).IsMoving);
}

TEST_F(PathRequestTest, FullyBlockedGridEndsTheRequestWithTheDiagnostic) {
  // With every cell at 100 or more there is no passable cell to move the target to, so nothing is
  // queued and the mover is not marked as ordered.
  for (Cell& cell : world.Grid().BaseFlowFields) cell.Cost = 150;
  const EntityHandle a = world.AddMover(CentreOf(10, 10));
  world.SendTo(a, CentreOf(30, 30));
  EXPECT_EQ(FlowFieldsHelper::PendingSearches(world.F()), 0);
  EXPECT_FALSE(world.Of<MoveComp>(a).IsOdered);
  EXPECT_EQ(FlowFieldsHelper::S_Trapped(world.F()), "OrderSearchAutoCorrectTarget");
}

}  // namespace
}  // namespace Sim
