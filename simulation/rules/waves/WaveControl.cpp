/*
 * Lets waiting enemies march, readies spawners for another phase, and can jump the countdown to
 * the row's last phase.
 */
#include "simulation/rules/waves/WaveControl.h"

#include "simulation/rules/common/Battle.h"
#include "simulation/rules/waves/Spawner.h"

namespace Sim {

void WakeWaveEnemies(Frame& f) {
  for (auto [e, stats, health, move] : f.Filter<TroopStats, HealthComp, MoveComp>()) {
    (void)e;
    (void)stats;
    if (health->TeamID == TeamID::ENEMY) move->IsStartMoving = true;
  }
}

void ResetSpawners(Frame& f) {
  for (auto [e, spawner] : f.Filter<SpawnEnemy>()) {
    (void)e;
    ResetSpawner(*spawner);
  }
}

void ForceLastPhase(Frame& f, GameController& game, const PhaseDataConfig& waves) {
  size_t phases = waves.CurPhase(f).phaseDatas.size();
  if (phases == 0) return;
  WakeWaveEnemies(f);
  ResetSpawners(f);
  // With 3 phases this selects index 2; SimplePhaseDataConfig::OnUpdate starts it once
  // CurTimeSpawn has run down.
  game.CurPhase = static_cast<byte>(phases - 1);
  game.CurTimeSpawn = waves.TimeLastPhaseSpawn;
  game.IsSpawn = false;
}

}  // namespace Sim
