#pragma once

#include <vector>

#include "platform/sim/Assets.h"
#include "platform/sim/Frame.h"
#include "simulation/schema/AssetRefs.h"

// The front end's side of a wave config: which enemy kinds it names and which of them a
// campaign level's waves bring.
class PhaseDataConfigAsset {
 public:
  // Throws std::invalid_argument when `ref` names no wave config (missing, or not one).
  PhaseDataConfigAsset(const Sim::AssetDatabase& assets, Sim::AssetRefPhaseDataConfig ref);
  // The wave config the battle's match configuration names.
  static PhaseDataConfigAsset OfMatch(const Sim::Frame& frame);

  const Sim::PhaseDataConfig& Config() const { return config_; }
  // The troop config of enemy kind `index` (the index an EventOnNewEnemy carries); null when
  // the entry names no asset. Throws std::out_of_range for an index outside `Enemys`.
  const Sim::TroopStatsDataConfig* EnemyAt(int index) const;
  // EnemyCount references: entry i is Enemys[i] when kind i spawns in a wave of the level's row,
  // none otherwise. Throws std::out_of_range for a level outside the rows.
  std::vector<Sim::AssetRefTroopStatsDataConfig> GetConfigEnemyInPhase(int level) const;

 private:
  const Sim::AssetDatabase& assets_;
  const Sim::PhaseDataConfig& config_;
};
