#pragma once
#include <cstdint>

#include "platform/sim/FixedVector.h"

namespace Sim {

class ConstructorDataConfig;

// The n-th spawn offset around a construction. Offsets repeat when a squad or a wave quota
// outgrows them; a construction without offsets spawns on its own position.
FixedVector3 SpawnOffset(const ConstructorDataConfig& config, int64_t n);

}  // namespace Sim
