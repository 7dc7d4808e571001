#include "app/battle/Sites/DeckTroops.h"

#include "content/loader/ContentLoader.h"

std::vector<DeckTroop> DeckTroops(const std::vector<int32_t>& deck, const MenuTables& tables) {
  const std::vector<std::string>& configs = tables.TroopIngameConfig.TroopConfigs;
  std::vector<DeckTroop> troops;
  for (int32_t kind : deck) {
    if (kind < 0 || static_cast<std::size_t>(kind) >= configs.size()) continue;
    const std::string& address = configs[static_cast<std::size_t>(kind)];
    troops.push_back({Content::AssetIdOfAddress(address), address.substr(address.rfind('/') + 1)});
  }
  return troops;
}
