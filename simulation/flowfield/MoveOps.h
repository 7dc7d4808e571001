#pragma once

#include "platform/sim/EntityHandle.h"
#include "simulation/schema/UnitComponents.h"

namespace Sim {

class Frame;

namespace MoveOps {

// A search for the mover has run: it sets off (at three quarters of its top speed
// when standing) with no drag on its body.
void StartMove(Frame& f, EntityHandle entity);

// Ends the movement: the mover stands, with no move target and no state.
void StopMove(MoveComp& move);

}  // namespace MoveOps
}  // namespace Sim
