#pragma once
// Steps of the wave sequence shared by the phase timer, the enemy walls and the boss.
namespace Sim {

class Frame;
struct GameController;
class PhaseDataConfig;

// Every enemy unit (troop stats, health and movement, team ENEMY) may march.
void WakeWaveEnemies(Frame& f);

// Resets every spawner for a new phase.
void ResetSpawners(Frame& f);

// Releases every enemy and schedules the row's last phase after the wave config's
// TimeLastPhaseSpawn. A row without phases has no last phase: nothing is scheduled.
void ForceLastPhase(Frame& f, GameController& game, const PhaseDataConfig& waves);

}  // namespace Sim
