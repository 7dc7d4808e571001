/*
 * Works out stars, level steps, prices and menu hints from the config and the cost rows.
 * RaiseLevel and SetLevel recompute the star through StarOfLevel after changing the level, and
 * UpgradePrice relies on that star to find the next threshold. The two searches pair rows and
 * troops by index and answer the first match.
 */
#include "app/progression/TroopRules.h"

#include <algorithm>

namespace Progression {

uint8_t StarOfLevel(const CoreGameConfig& core, int level, uint8_t reachesNone) {
  const auto& stars = core.MaxLevelGetStar;
  // Searched from the top so the highest reached entry wins: with 5, 10, 15 a level of 12 stops at
  // s = 1 and gives 2.
  for (size_t s = stars.size(); s-- > 0;)
    if (level >= stars[s]) return static_cast<uint8_t>(s + 1);
  return reachesNone;
}

bool RaiseLevel(const CoreGameConfig& core, TroopStat& troop) {
  if (troop.Level >= core.MaxLevelTroop) return false;
  ++troop.Level;
  troop.Star = StarOfLevel(core, troop.Level, troop.Star);
  return true;
}

void SetLevel(const CoreGameConfig& core, TroopStat& troop, uint8_t level) {
  troop.Level = std::min(level, core.MaxLevelTroop);
  troop.Star = StarOfLevel(core, troop.Level, troop.Star);
}

bool TroopUnlocked(const StatUpgrade& row, int frontier) { return frontier >= row.UnlockAtLevel; }

bool Covers(int32_t coin, int32_t gem, const Price& price) { return coin >= price.Coin && gem >= price.Gem; }

std::optional<Price> UpgradePrice(const CoreGameConfig& core, const StatUpgrade& row, const TroopStat& troop) {
  // The entry at level n prices the step to n + 1, so the level must lie inside the row.
  if (troop.Level >= core.MaxLevelTroop || troop.Level >= row.CoinUpgrade.size()) return std::nullopt;
  Price price{row.CoinUpgrade[troop.Level], 0};
  const auto& stars = core.MaxLevelGetStar;
  if (stars.empty()) return price;
  // The star count is also the index of the next threshold, held at the last entry once the stars
  // run out. With 5 as the first threshold, star 0 at level 4 matches 4 + 1, so the step costs
  // gems too.
  const size_t s = std::min<size_t>(troop.Star, stars.size() - 1);
  if (stars[s] != troop.Level + 1) return price;
  if (troop.Level >= row.GemUpgrade.size()) return std::nullopt;
  price.Gem = row.GemUpgrade[troop.Level];
  return price;
}

int FirstTroopToBuy(const std::vector<StatUpgrade>& rows, const std::vector<TroopStat>& troops, int frontier,
                    int32_t coin) {
  const size_t n = std::min(rows.size(), troops.size());
  for (size_t i = 0; i < n; ++i) {
    const StatUpgrade& row = rows[i];
    if (TroopUnlocked(row, frontier) && !troops[i].IsPurchase && !row.GemUpgrade.empty() && coin >= row.PurchaseCost)
      return static_cast<int>(i);
  }
  return -1;
}

int FirstTroopToUpgrade(const CoreGameConfig& core, const std::vector<StatUpgrade>& rows,
                        const std::vector<TroopStat>& troops, int32_t coin, int32_t gem) {
  const size_t n = std::min(rows.size(), troops.size());
  for (size_t i = 0; i < n; ++i) {
    if (!troops[i].IsPurchase) continue;
    const std::optional<Price> price = UpgradePrice(core, rows[i], troops[i]);
    if (price && Covers(coin, gem, *price)) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace Progression
