#pragma once

#include "platform/sim/Systems.h"

namespace Sim {

// Index 1 of the tick: schedules, for the physics step, each mover's neighbour query
// (troops within DETECT_RANGE) and each attacker's target query (its detection range,
// its own layer mask). Steering and the attack logic read the answers later in the tick.
class OverlapFlowFieldsSystemQuery : public TickSystem {
 public:
  void Update(Frame& f) override;
};

}  // namespace Sim
