#pragma once

#include <string>
#include <vector>

#include "app/battle/BattleContent.h"
#include "simulation/schema/RuntimeConfig.h"

// A troop config to preload at a star: its unit's view, and its construction's when it has one.
struct PreloadTroop {
  std::string Address;  // the troop config's content address
  int Star = 0;
};

// The view templates of the entities a battle will spawn: each troop at its star (its unit and
// its construction) and the level's enemies and boss at the first star (the wave config's kinds
// that the level's waves bring). Throws std::out_of_range for a level outside the wave config.
std::vector<std::string> BattleViewAddresses(const BattleContent& content, const Sim::RuntimeConfig& match, int level,
                                             const std::vector<PreloadTroop>& deck);
