#pragma once
// One enemy construction's spawner: its quota of a phase, one enemy per spawn interval.
#include "simulation/rules/common/Battle.h"

namespace Sim {

// Gives the spawner its construction index, its enemy kind and a fresh enemy list.
void SetupSpawner(Frame& f, SpawnEnemy& spawner, byte indexConstruct, byte indexEnemy);
// Makes the spawner ready for a new phase (the time since its last spawn is kept).
void ResetSpawner(SpawnEnemy& spawner);
// Starts the spawner's phase with its kind's spawn interval; nothing once started.
void InitSpawner(SpawnEnemy& spawner, Fixed timeSpawn);
// One tick of the spawner on the construction `construct`: spawns, places, initialises and
// deploys one enemy of `enemyConfig` when its interval is up and its quota not yet reached.
void UpdateSpawner(Frame& f, SpawnEnemy& spawner, EntityHandle construct, const TroopStatsDataConfig& enemyConfig,
                   const PhaseDataConfig& waves, int32_t totalEnemyInPhase, byte curPhase, byte indexEnemy);

// The index of the troop kind featured in a phase of the battle's level row, or -1.
int32_t LargeEnemyOf(const Frame& f, const PhaseDataConfig& waves, int64_t phase);

}  // namespace Sim
