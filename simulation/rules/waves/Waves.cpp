// The phase sequence of the enemy waves: countdown, spawning, the phase's wait, the march.
#include "simulation/rules/waves/Spawner.h"
#include "simulation/rules/waves/WaveControl.h"

namespace Sim {
namespace {

// One tick of a spawning phase: every kind's first spawner works on its quota; once all
// quotas are out the phase waits its duration, then its enemies march and the next
// countdown starts.
void SpawnPhase(Frame& f, const PhaseDataConfig& waves, GameController& game) {
  const auto& phases = waves.CurPhase(f).phaseDatas;
  if (game.CurPhase >= phases.size()) game.CurPhase = 0;
  const PhaseData& phase = phases[game.CurPhase];
  // The wait is held at the phase's duration while any kind is still spawning. It is set on
  // the phase's first tick too, so a phase with nothing to spawn still waits and then ends.
  if (game.CurTimeSpawn <= Fixed::Zero()) game.CurTimeSpawn = phase.Duration;
  game.IsDoneSpawn = true;
  for (size_t kind = 0; kind < phase.EnemySpawn.size(); ++kind) {
    byte amount = phase.EnemySpawn[kind].Amount;
    const auto* enemy = FindAt<TroopStatsDataConfig>(f, waves.Enemys, static_cast<int64_t>(kind));
    if (amount == 0 || !enemy) continue;
    for (auto [e, spawner] : f.Filter<SpawnEnemy>()) {
      if (spawner->IndexEnemy != kind) continue;
      InitSpawner(*spawner, enemy->SpawnTime);
      UpdateSpawner(f, *spawner, e, *enemy, waves, amount, game.CurPhase, static_cast<byte>(kind));
      if (spawner->CurAmountEnemyPerPhase < amount) {
        game.CurTimeSpawn = phase.Duration;
        game.IsDoneSpawn = false;
      }
      break;  // only the first spawner of a kind is used
    }
  }
  if (!game.IsDoneSpawn) return;
  if (game.CurTimeSpawn > Fixed::Zero()) game.CurTimeSpawn -= f.DeltaTime();
  if (game.CurTimeSpawn > Fixed::Zero()) return;  // a duration of 0 ends the phase with its last spawn
  game.IsDoneSpawn = false;
  WakeWaveEnemies(f);
  game.IsSpawn = false;
  game.CurTimeSpawn = waves.TimeStartSpawn;
  ++game.CurPhase;
  // Past the last phase the row wraps; once repeating, every phase end goes back to phase 0.
  if (game.IsRepeat || game.CurPhase >= phases.size()) {
    game.CurPhase = 0;
    game.IsRepeat = true;
  }
}

// The battle's current level row.
struct CurrentWaveRow {
  LevelPhaseData Row;
};

}  // namespace

LevelPhaseData& PhaseDataConfig::CurPhase(const Frame& f) const { return f.Local<CurrentWaveRow>().Row; }

void SimplePhaseDataConfig::Init(Frame& f) const {
  // A level outside the rows gets an empty row: that battle has no waves.
  const RuntimePlayer* player = Player(f);
  const LevelPhaseData* row = player ? TableAt(Phases, int64_t{player->Level} - StartIndex) : nullptr;
  CurPhase(f) = row ? *row : LevelPhaseData{};
  Game(f).CurTimeSpawn = TimeStartSpawn;
}

void SimplePhaseDataConfig::OnUpdate(Frame& f) const {
  GameController& game = Game(f);
  if (CurPhase(f).phaseDatas.empty()) return;
  if (game.IsSpawn) SpawnPhase(f, *this, game);
  // In the defence mode the row is played once.
  if (game.IsSpawn || (game.MapMode == MapMode::Defense && game.IsRepeat)) return;
  if (game.CurTimeSpawn < Fixed::Zero()) return;
  game.CurTimeSpawn -= f.DeltaTime();
  if (game.CurTimeSpawn > Fixed::Zero()) return;
  ResetSpawners(f);
  game.IsSpawn = true;
}

}  // namespace Sim
