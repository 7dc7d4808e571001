/*
 * Accepts path requests at once but leaves the searches to RunQueuedSearches, through one shared
 * first-in first-out queue. A request moves a blocked target to a passable cell, points the mover
 * at it and queues an order; running the order fills the mover's field and starts it moving. In
 * between, the mover already has its new TargetIndex while its field is still the old one, apart
 * from the step patched in at the old target cell.
 */
#include "platform/sim/Frame.h"
#include "simulation/flowfield/FlowFieldWork.h"
#include "simulation/flowfield/FlowFieldsHelper.h"
#include "simulation/flowfield/GridGeometry.h"
#include "simulation/flowfield/MoveOps.h"
#include "simulation/schema/Constant.h"
#include "simulation/schema/GameSchema.h"
#include "simulation/schema/Signals.h"

namespace Sim {

namespace {

// Half a second for a mover without a target to wait before it heads back.
constexpr Fixed TimeBackToFlagOnRequest = Fixed::FromRaw(0x8000);

void OderSearch(Frame& f, int16_t target, EntityHandle entity) {
  MoveComp* move = f.Get<MoveComp>(entity);
  if (!move) return;
  move->TimeBackToFlag = TimeBackToFlagOnRequest;
  if (FlowFieldPathFinderComp* finder = f.Get<FlowFieldPathFinderComp>(entity)) {
    // Until the new search runs, the old target cell no longer holds the mover there.
    if (FlowGrid::IsCell(finder->TargetIndex)) finder->Fields.VectorMove[finder->TargetIndex] = Vector2Int::Right;
    // A corrected target cell no longer contains the requested point, so the mover heads for the
    // new cell's centre; a mover going to attack keeps its MovePosition.
    if (FlowGrid::CellIndexByPos(move->MovePosition) != target && move->MoveState != MoveState::MoveToAttackEnemy) {
      move->MovePosition = FlowGrid::CellCentre(target);
    }
    finder->TargetIndex = target;
    FlowFieldsHelper::ReleaseHeldCell(f, entity);
  }
  move->IsOdered = true;

  MyQueue<SearchOrder>& requests = WorkOf(f).Requests;
  // Only an identical pending order is dropped; the same mover with another target gets a second
  // entry, and each one that runs overwrites the field before it.
  const bool queued = requests.Any([&](const SearchOrder& o) { return o.Entity == entity && o.TargetIndex == target; });
  if (!queued) requests.Enqueue(SearchOrder{entity, target});
}

}  // namespace

void FlowFieldsHelper::ReleaseHeldCell(Frame& f, EntityHandle entity) {
  FlowFieldPathFinderComp* finder = f.Get<FlowFieldPathFinderComp>(entity);
  if (!finder || finder->Fields.IndexCellICreaseCost < 1) return;
  // A mover holds one cell at most; only the first is given back.
  if (finder->Fields.IndexCellICreaseCost >= 2) f.Log(LogLevel::Error, "wtf");
  // Cleared before the signal, so a release made while the signal is handled finds nothing held
  // and the cell is given back once.
  finder->Fields.IndexCellICreaseCost = 0;
  GameSignals::DeceaseCostCell(f, finder->Fields.CellICreaseCost[0], entity);
}

int FlowFieldsHelper::GetCellIndexByPos(FixedVector3 pos) { return FlowGrid::CellIndexByPos(pos); }

void FlowFieldsHelper::InitTempFields(Frame& f) { WorkOf(f).Requests.Clear(); }

int32_t FlowFieldsHelper::PendingSearches(const Frame& f) { return WorkOf(f).Requests.Count; }

std::string_view FlowFieldsHelper::S_Trapped(const Frame& f) { return WorkOf(f).TrappedBy; }

void FlowFieldsHelper::OrderSearchAutoCorrectTarget(Frame& f, FixedVector3 StartPos, FixedVector3 TargetPos,
                                                    EntityHandle Entity) {
  const FlowField& grid = GlobalGameController(f).FlowFields;
  const int16_t cell = CorrectTarget(grid, FlowGrid::CellIndexByPos(StartPos), FlowGrid::CellIndexByPos(TargetPos),
                                     WorkOf(f).Correction);
  // Without a passable cell nothing is queued and the mover keeps its previous target.
  if (cell < 0) {
    WorkOf(f).TrappedBy = "OrderSearchAutoCorrectTarget";
    return;
  }
  OderSearch(f, cell, Entity);
}

void FlowFieldsHelper::RunQueuedSearches(Frame& f) {
  FlowFieldWork& work = WorkOf(f);
  const FlowField& grid = GlobalGameController(f).FlowFields;
  // The cap bounds the work of one call; orders left over stay queued for the next.
  for (int searches = 0; searches < MaxFlowFieldsCurrentSearchPerFrame && work.Requests.Count > 0; ++searches) {
    const SearchOrder order = work.Requests.Dequeue();
    FlowFieldPathFinderComp* finder = f.Get<FlowFieldPathFinderComp>(order.Entity);
    if (!finder || !f.Has<MoveComp>(order.Entity)) continue;  // a gone mover still used up its search
    if (!work.Searches.Search(grid, order.TargetIndex, *finder, work.Search)) {
      work.TrappedBy = "ReInitTempFields";
    }
    // Also clears the IsOdered flag that OderSearch set, and runs even when the search did not
    // finish.
    MoveOps::StartMove(f, order.Entity);
    f.Get<MoveComp>(order.Entity)->CurMoveDir = Vector2Int::Zero;
  }
}

}  // namespace Sim
