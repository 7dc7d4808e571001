#pragma once
// Executes the local player's command of the tick, in every battle state, and starts
// READY_FOR_PLAY when the player's record arrives.
#include "platform/sim/SimulationRunner.h"
#include "platform/sim/Systems.h"

namespace Sim {

class CommandSystem : public TickSystem, public ISignalOnPlayerDataSet {
 public:
  void Update(Frame& f) override;
  void OnPlayerDataSet(Frame& f, PlayerRef player) override;
};

}  // namespace Sim
