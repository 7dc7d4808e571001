#include "platform/sim/Frame.h"
#include "simulation/flowfield/CellCosts.h"
#include "simulation/flowfield/FlowFieldsHelper.h"
#include "simulation/flowfield/GridGeometry.h"
#include "simulation/schema/Constant.h"
#include "simulation/schema/GameSchema.h"

namespace Sim {

namespace {

using namespace FlowGrid;

// Every cell under the collider's box at the transform's position, the rotations ignored;
// a sphere covers the one cell under its centre. A trigger (a ground marker) blocks nothing.
template <typename ChangeCell>
void ForEachFootprintCell(Frame& f, EntityHandle entity, const Transform3D& at, ChangeCell change) {
  const PhysicsCollider3D* collider = f.Get<PhysicsCollider3D>(entity);
  if (!collider || collider->IsTrigger) return;
  const FixedVector3 extents = collider->Shape.Type == Shape3DType::Box ? collider->Shape.Extents : FixedVector3{};
  const CellRange cells = BoxCells(at.Position, extents);
  FlowField& grid = GlobalGameController(f).FlowFields;
  for (int row = cells.FirstRow; row <= cells.LastRow; ++row) {
    for (int column = cells.FirstColumn; column <= cells.LastColumn; ++column) {
      change(grid, IndexOf(row, column), Constant::CONSTRUCTOR_INCREASE_VALUE);
    }
  }
}

}  // namespace

void FlowFieldsHelper::IncreaseCost(Frame& f, EntityHandle entity, const Transform3D& wallTransform) {
  ForEachFootprintCell(f, entity, wallTransform, RaiseCellCost);
}

void FlowFieldsHelper::DecreaseCost(Frame& f, EntityHandle entity, const Transform3D& wallTransform) {
  ForEachFootprintCell(f, entity, wallTransform, LowerCellCost);
}

}  // namespace Sim
