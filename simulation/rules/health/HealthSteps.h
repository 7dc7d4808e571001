#pragma once
// Steps that several health behaviours share.
#include "platform/sim/Frame.h"

namespace Sim {

// Lets every enemy of a spawner's list that can move march.
void WakeSpawnedEnemies(Frame& f, EntityHandle spawnerEntity);

// Takes back the cost a building's collider put on the grid cells under it.
void ReleaseGround(Frame& f, EntityHandle e);

}  // namespace Sim
