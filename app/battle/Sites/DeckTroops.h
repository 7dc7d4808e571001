#pragma once

#include <string>
#include <vector>

#include "app/progression/ProfileRecords.h"
#include "content/loader/tables/MenuTables.h"
#include "platform/sim/AssetId.h"

// One troop kind of the deck, as the build menu offers it.
struct DeckTroop {
  Sim::AssetId Config;  // its troop config
  std::string Name;     // the kind's name at the player's star ("Footman")
  std::string Icon;     // its card icon at that star
};

// The deck's troop kinds in deck order, empty slots left out (the scene controller's
// TroopStatDataConfigs), each named and drawn at the star the profile has it; slots naming no
// kind of the tables are skipped.
std::vector<DeckTroop> DeckTroops(const std::vector<int32_t>& deck, const std::vector<TroopStat>& troops,
                                  const MenuTables& tables);
