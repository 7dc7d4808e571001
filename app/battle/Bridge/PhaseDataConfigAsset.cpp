/*
 * Reads a match's wave config from the asset database: the reference is resolved once on
 * construction, and the lookups then check their index against the config's lists and throw when
 * it falls outside.
 */
#include "app/battle/Bridge/PhaseDataConfigAsset.h"

#include <stdexcept>
#include <string>

#include "simulation/schema/RuntimeConfig.h"
#include "simulation/schema/config/PhaseDataConfig.h"
#include "simulation/schema/config/TroopStatsDataConfig.h"

namespace {

// Throwing here lets the class hold the config as a reference that needs no null checks later.
const Sim::PhaseDataConfig& Resolve(const Sim::AssetDatabase& assets, Sim::AssetRefPhaseDataConfig ref) {
  const auto* config = assets.Find<Sim::PhaseDataConfig>(ref.Id);
  if (!config) throw std::invalid_argument("the match's wave config is missing or not a wave config");
  return *config;
}

}  // namespace

// Both the database and the config are borrowed, so the database must outlive this object.
PhaseDataConfigAsset::PhaseDataConfigAsset(const Sim::AssetDatabase& assets, Sim::AssetRefPhaseDataConfig ref)
    : assets_(assets), config_(Resolve(assets, ref)) {}

PhaseDataConfigAsset PhaseDataConfigAsset::OfMatch(const Sim::Frame& frame) {
  return PhaseDataConfigAsset(frame.Assets(), Sim::MatchConfig(frame).PhaseConfig);
}

const Sim::TroopStatsDataConfig* PhaseDataConfigAsset::EnemyAt(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= config_.Enemys.size())
    throw std::out_of_range("enemy kind " + std::to_string(index) + " is outside the wave config's " +
                            std::to_string(config_.Enemys.size()) + " kinds");
  return assets_.Find<Sim::TroopStatsDataConfig>(config_.Enemys[static_cast<std::size_t>(index)].Id);
}

std::vector<Sim::AssetRefTroopStatsDataConfig> PhaseDataConfigAsset::GetConfigEnemyInPhase(int level) const {
  // Rows begin at StartIndex: with a StartIndex of 10, level 12 reads row 2 and level 9 gives -1,
  // which is refused. The message adds one to count levels from 1.
  const long row = static_cast<long>(level) - config_.StartIndex;
  if (row < 0 || static_cast<std::size_t>(row) >= config_.Phases.size())
    throw std::out_of_range("level " + std::to_string(level + 1) + " has no row in the wave config (rows from level " +
                            std::to_string(config_.StartIndex + 1) + ", " + std::to_string(config_.Phases.size()) +
                            " of them)");
  // Entries keep their kind's position and stay empty references unless some wave of the row
  // spawns a positive amount, so the result may have gaps.
  std::vector<Sim::AssetRefTroopStatsDataConfig> kinds(config_.EnemyCount);
  for (const Sim::PhaseData& phase : config_.Phases[static_cast<std::size_t>(row)].phaseDatas)
    for (std::size_t kind = 0; kind < kinds.size() && kind < phase.EnemySpawn.size(); ++kind)
      if (phase.EnemySpawn[kind].Amount > 0 && kind < config_.Enemys.size()) kinds[kind] = config_.Enemys[kind];
  return kinds;
}
