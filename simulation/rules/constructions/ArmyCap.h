#pragma once
#include <cstdint>

#include "platform/sim/Frame.h"

namespace Sim {

struct ConstructorComp;

// The army cap a construction brings: the population of its troop kind times its troop cap.
// Building adds it and the construction's death takes the same amount back.
int32_t ArmyCapOf(Frame& f, const ConstructorComp& construction);

}  // namespace Sim
