#pragma once
// The map's entities at READY_FOR_PLAY, from the map config's authored placements.
#include "simulation/rules/common/Battle.h"

namespace Sim {

// Creates every placement in order (bases, walls, enemy constructions, pre-placed units), then the boss.
void CreateMap(Frame& f, const MapEnemyConfig& map);
// The common set-up of a placed building: layer, position, ground cost, health behaviour, team.
void SetupDefault(Frame& f, EntityHandle e, const SpawnData& d);
// The boss of the conquest and defence modes.
void InitBoss(Frame& f, const MapEnemyConfig& map);

}  // namespace Sim
