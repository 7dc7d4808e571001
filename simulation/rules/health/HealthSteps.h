#pragma once
// Steps that several health behaviours share.
#include "platform/sim/Frame.h"

namespace Sim {

// Gives back the grid cell a fighting mover held (only the first recorded one).
void ReleaseHeldCell(Frame& f, EntityHandle e);

// Lets every enemy of a spawner's list that can move march.
void WakeSpawnedEnemies(Frame& f, EntityHandle spawnerEntity);

// Takes back the cost a building's collider put on the grid cells under it.
void ReleaseGround(Frame& f, EntityHandle e);

}  // namespace Sim
