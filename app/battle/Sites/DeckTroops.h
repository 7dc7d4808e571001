#pragma once

#include <string>
#include <vector>

#include "content/loader/tables/MenuTables.h"
#include "platform/sim/AssetId.h"

// One troop kind of the deck, as the build menu offers it.
struct DeckTroop {
  Sim::AssetId Config;  // its troop config
  std::string Key;      // "sword": its icons are art/icons/troops/<key>.png
};

// The deck's troop kinds in deck order, empty slots left out (the scene controller's
// TroopStatDataConfigs); slots naming no kind of the tables are skipped too.
std::vector<DeckTroop> DeckTroops(const std::vector<int32_t>& deck, const MenuTables& tables);
