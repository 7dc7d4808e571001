#pragma once
// The game's 13 systems in tick order; signal dispatch walks the same order.
#include <memory>
#include <vector>

#include "platform/sim/SimulationConfig.h"
#include "platform/sim/Systems.h"
#include "simulation/schema/RuntimeConfig.h"

namespace Sim {

struct SystemSetup {
  // The same list for every match and mode; neither argument is read.
  static std::vector<std::unique_ptr<SystemBase>> CreateSystems(const RuntimeConfig& gameConfig,
                                                                const SimulationConfig* simulationConfig);
};

}  // namespace Sim
