#pragma once
// A battle to run, as authored: the match configuration with its seed, map and simulation
// settings, and the player record. battle_setup turns one into a running battle.
#include "platform/sim/SimulationConfig.h"
#include "simulation/schema/RuntimeConfig.h"
#include "simulation/schema/config/MapConfig.h"

namespace Content {

#define SIM_CONFIG_FIELDS_MatchSetup(F) \
  F(i32, Seed)                          \
  F(AssetRef<::Sim::MapAsset>, Map)     \
  F(AssetRef<::Sim::SimulationConfig>, SimulationConfig) F(RuntimeConfig, Config) F(RuntimePlayer, Player)

class MatchSetup : public Sim::ConfigAsset {
 public:
  SIM_CONFIG(MatchSetup, Sim::ConfigAsset, SIM_CONFIG_FIELDS_MatchSetup)
};

}  // namespace Content
