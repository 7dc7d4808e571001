#pragma once
// Last step of every tick: the effect entities count down, re-apply and end. It keeps
// running after the battle has ended.
#include "platform/sim/Systems.h"

namespace Sim {

class AttrSystem : public TickSystem {
 public:
  void Update(Frame& f) override;
};

}  // namespace Sim
