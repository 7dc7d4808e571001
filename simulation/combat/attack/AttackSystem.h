#pragma once
// Tick step of every attacker: casting countdowns and attack timers; attacking walls also
// search and drop their targets here.
#include "platform/sim/Systems.h"

namespace Sim {

class AttackSystem : public TickSystem {
 public:
  void Update(Frame& f) override;
};

}  // namespace Sim
