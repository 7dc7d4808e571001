/*
 * Looks up the mover's cell in its own step field to get a world direction, and in the target cell
 * steers by the remaining straight line instead.
 */
#include "simulation/flowfield/MoveDirection.h"

#include "simulation/flowfield/GridGeometry.h"

namespace Sim {

FixedVector3 GetMoveDirByPos(const FlowFieldPathFinderComp& finder, FixedVector3 pos, FixedVector3 targetPos,
                             Vector2Int& step) {
  step = Vector2Int::Zero;
  const int cell = FlowGrid::CellIndexByPos(pos);
  if (cell != finder.TargetIndex) {
    step = finder.Fields.VectorMove[cell];
    if (step == Vector2Int::Zero) return FixedVector3::Up();
    return FixedVector3::FromInt(step.X, 0, step.Y);
  }
  const FixedVector3 toTarget = targetPos - pos;
  if (toTarget.SqrMagnitude() < Fixed::One()) return FixedVector3::Zero();
  // Left unnormalized, so its length is the remaining distance.
  return toTarget;
}

}  // namespace Sim
