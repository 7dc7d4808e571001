#pragma once
// The bakers: each reads its designers' sheets and adds the config assets and tables they make.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/loader/tables/MenuTables.h"
#include "tools/bakers/Output.h"
#include "tools/bakers/Sheet.h"

namespace Bake {

// What the bakers learn from one another's sheets.
struct Campaign {
  std::filesystem::path Root;  // the content folder
  Output Files;
  MenuTables Tables;  // the tables the sheets fill
  std::vector<std::string> TroopKeys;
  std::map<std::string, int> EnemyIndex;  // enemy key -> its kind index
  std::vector<std::string> MapKeys;       // in map-table order
  std::vector<int> MapEnemyKinds;         // by map: the enemy kinds of its wave table
};

inline constexpr const char* BakedBattle = "battle/campaign";
// The folders under BakedBattle that only the bakers write (files there that no sheet bakes are
// removed); the hand-authored combat content lives beside them in BakedBattle/combat.
inline const std::vector<std::string> BakedFolders = {"battle/campaign/bases", "battle/campaign/enemies",
                                                      "battle/campaign/maps", "battle/campaign/templates",
                                                      "battle/campaign/troops"};
std::string TroopAddress(const std::string& key);
std::string EnemyAddress(const std::string& key);

// Own troops and their passives, cost sheet, enemies and bosses.
void BakeTroops(Campaign& c);
// Fills each kind's display data at each star from a sheet of Kind, Star rows, one per kind and star;
// `art` names the star's pictures ("sword-2" for star 1).
void EveryTroopStar(Campaign& c, const Sheet& sheet,
                    const std::function<void(const SheetRow&, TroopPassive&, const std::string& art)>& fill);
void BakeCosts(Campaign& c);
void BakeEnemies(Campaign& c);
// Where the troops stand in the menus and the emblems of their clans and attack types (after the troops).
void BakeTroopLooks(Campaign& c);
// Maps (placements sorted by marker key, wave tables, map table) and the level table.
void BakeMaps(Campaign& c);
void BakeLevels(Campaign& c);
void BakeWaves(Campaign& c);
// The own base by base level and the enemy base by campaign level (after maps and levels).
void BakeBases(Campaign& c);
// Writes the menu tables the sheets filled.
void BakeTables(Campaign& c);

// Runs every baker in order; throws BakeError on the first fault. Writes nothing itself.
Campaign BakeAll(const std::filesystem::path& contentRoot);

}  // namespace Bake
