#pragma once

#include <cstdint>
#include <string_view>

#include "platform/sim/EntityHandle.h"
#include "platform/sim/FixedVector.h"
#include "platform/sim/Transform3D.h"

namespace Sim {

class Frame;

// The flow-field operations the rest of the simulation calls. The work buffers and the
// path-request queue behind them are the battle's, outside the frame.
struct FlowFieldsHelper {
  static constexpr int16_t MaxFlowFieldsCurrentSearchPerFrame = 2;

  // Diagnostic for the front end: the operation of the battle that last gave up on a
  // request or search ("OrderSearchAutoCorrectTarget", "ReInitTempFields"); empty while none has.
  static std::string_view S_Trapped(const Frame& f);

  // The cell under a world position; positions off the grid give the nearest edge cell.
  static int GetCellIndexByPos(FixedVector3 pos);

  // Battle start: drops every path request still pending from an earlier battle.
  static void InitTempFields(Frame& f);

  // Raise and take back the construction cost on the base cells under the entity's
  // collider box (axis-aligned) placed at the transform's position; nothing without a collider.
  static void IncreaseCost(Frame& f, EntityHandle entity, const Transform3D& wallTransform);
  static void DecreaseCost(Frame& f, EntityHandle entity, const Transform3D& wallTransform);

  // The one way to send a mover somewhere: a blocked target is corrected to the nearest
  // passable cell, the mover's held cell is given back and a search is queued.
  static void OrderSearchAutoCorrectTarget(Frame& f, FixedVector3 StartPos, FixedVector3 TargetPos,
                                           EntityHandle Entity);

  // Gives the cell the mover holds back (a mover sent elsewhere or dead); nothing when it holds none.
  static void ReleaseHeldCell(Frame& f, EntityHandle entity);

  // Runs the oldest queued searches, at most MaxFlowFieldsCurrentSearchPerFrame, and sets those movers moving.
  static void RunQueuedSearches(Frame& f);

  static int32_t PendingSearches(const Frame& f);
};

}  // namespace Sim
