#include "simulation/flowfield/FlowFieldSystem.h"

#include "platform/sim/Frame.h"
#include "simulation/flowfield/CellCosts.h"
#include "simulation/flowfield/FieldPatch.h"
#include "simulation/flowfield/FlowFieldsHelper.h"
#include "simulation/flowfield/GridGeometry.h"
#include "simulation/schema/Constant.h"
#include "simulation/schema/GameSchema.h"

namespace Sim {

namespace {

// What holding a cell adds to its cost.
constexpr int HoldCost = Constant::MAX_TARGETVALUE;

// Patches the field of every other mover under way around the changed cell, so none
// walks into a freshly held cell or keeps avoiding a freed one.
void OnGlobalCellChangeCost(Frame& f, int cell, EntityHandle changer, int amount, bool increase) {
  const NeighbourList neighbours = TakeNeigborCell(cell);
  for (auto [entity, finder, move] : f.Filter<FlowFieldPathFinderComp, MoveComp>()) {
    if (entity == changer || !move->IsMoving) continue;
    PatchField(finder->Fields, cell, neighbours, amount, increase);
  }
}

}  // namespace

void FlowFieldSystem::Update(Frame& f) { FlowFieldsHelper::RunQueuedSearches(f); }

void FlowFieldSystem::InceaseCostCell(Frame& f, i16 CellIndex, EntityHandle Entity) {
  FlowFieldPathFinderComp* finder = f.Get<FlowFieldPathFinderComp>(Entity);
  if (!finder || !FlowGrid::IsCell(CellIndex)) return;
  FlowField& grid = GlobalGameController(f).FlowFields;
  if (TrueCost(grid, CellIndex) >= Constant::MAX_TARGETVALUE) return;
  FlowFieldCost& field = finder->Fields;
  if (field.IndexCellICreaseCost > 0) return;
  field.CellICreaseCost[0] = CellIndex;
  field.IndexCellICreaseCost = 1;
  RaiseCellCost(grid, CellIndex, HoldCost);
  OnGlobalCellChangeCost(f, CellIndex, Entity, HoldCost, true);
}

void FlowFieldSystem::DeceaseCostCell(Frame& f, i16 CellIndex, EntityHandle Entity) {
  if (!f.Has<FlowFieldPathFinderComp>(Entity) || !FlowGrid::IsCell(CellIndex)) return;
  FlowField& grid = GlobalGameController(f).FlowFields;
  if (TrueCost(grid, CellIndex) < Constant::MAX_TARGETVALUE) return;
  LowerCellCost(grid, CellIndex, HoldCost);
  OnGlobalCellChangeCost(f, CellIndex, Entity, HoldCost, false);
}

}  // namespace Sim
