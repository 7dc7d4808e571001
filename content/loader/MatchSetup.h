#pragma once
// A battle to run: the match configuration with its seed, map and simulation settings,
// and the player record. The headless runner and the tests start battles from one.
#include <memory>

#include "platform/sim/SimulationConfig.h"
#include "simulation/schema/RuntimeConfig.h"
#include "simulation/schema/config/MapConfig.h"

namespace Content {

#define SIM_CONFIG_FIELDS_MatchSetup(F)                                                                             \
  F(i32, Seed)                                                                                                      \
  F(AssetRef<::Sim::MapAsset>, Map) F(AssetRef<::Sim::SimulationConfig>, SimulationConfig) F(RuntimeConfig, Config) \
      F(RuntimePlayer, Player)

class MatchSetup : public Sim::ConfigAsset {
 public:
  SIM_CONFIG(MatchSetup, Sim::ConfigAsset, SIM_CONFIG_FIELDS_MatchSetup)

  // The match configuration with the platform's part filled in.
  std::shared_ptr<Sim::RuntimeConfig> MakeConfig() const;
  std::shared_ptr<Sim::RuntimePlayer> MakePlayer() const;
};

}  // namespace Content
