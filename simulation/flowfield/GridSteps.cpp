/*
 * Translates directions into grid steps and steps into index offsets, where a step's X counts rows
 * and its Y columns.
 */
#include "simulation/flowfield/GridSteps.h"

#include "simulation/flowfield/GridGeometry.h"

namespace Sim {

Vector2Int StepOf(WordDir dir) {
  switch (dir) {
    case WordDir::Top:
      return Vector2Int::Top;
    case WordDir::Right:
      return Vector2Int::Right;
    case WordDir::Bot:
      return Vector2Int::Bot;
    case WordDir::Left:
      return Vector2Int::Left;
    case WordDir::TopRight:
      return Vector2Int::TopRight;
    case WordDir::TopLeft:
      return Vector2Int::TopLeft;
    case WordDir::BotRight:
      return Vector2Int::BotRight;
    case WordDir::BotLeft:
      return Vector2Int::BotLeft;
    case WordDir::None:
      break;
  }
  return Vector2Int::Zero;
}

bool IsReveserVector(Vector2Int step, WordDir dir) {
  const Vector2Int d = StepOf(dir);
  // Zero and perpendicular steps give 0 and do not count; against Right, the steps Left, TopLeft
  // and BotLeft do.
  return step.X * d.X + step.Y * d.Y < 0;
}

// TopRight gives -48 + 1 = -47. Edges are the caller's to test.
int OffsetOf(Vector2Int step) { return step.X * FlowGrid::GridSizeZ + step.Y; }

}  // namespace Sim
