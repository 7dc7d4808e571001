/*
 * Turns the deck's slot values into the entries the build menu offers, in one pass that keeps
 * their order. A slot value is the index of a troop kind in the config, name and profile lists
 * alike; a kind the name list lacks is still offered, with empty name and icon.
 */
#include "app/battle/Sites/DeckTroops.h"

#include <algorithm>

#include "content/loader/ContentLoader.h"

std::vector<DeckTroop> DeckTroops(const std::vector<int32_t>& deck, const std::vector<TroopStat>& troops,
                                  const MenuTables& tables) {
  const std::vector<std::string>& configs = tables.TroopIngameConfig.TroopConfigs;
  const std::vector<TroopMenuInfo>& infos = tables.TroopNameConfig.TroopInfos;
  std::vector<DeckTroop> offered;
  for (int32_t slot : deck) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= configs.size()) continue;
    const auto kind = static_cast<std::size_t>(slot);
    DeckTroop troop{Content::AssetIdOfAddress(configs[kind]), {}, {}};
    const int star = kind < troops.size() ? troops[kind].Star : 0;
    if (kind < infos.size() && !infos[kind].TroopPassives.empty()) {
      const auto& passives = infos[kind].TroopPassives;
      // A star past the last look takes the last one: star 4 with three looks reads index 2.
      const TroopPassive& look = passives[std::min(static_cast<std::size_t>(star), passives.size() - 1)];
      troop.Name = look.NameTroop;
      troop.Icon = look.IconTroop;
    }
    offered.push_back(std::move(troop));
  }
  return offered;
}
