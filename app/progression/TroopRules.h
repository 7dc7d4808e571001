#pragma once
// The profile's rules for troop kinds: the star a level earns, level steps, what a kind costs
// to buy and to upgrade, and which kind the menus point the player to next.
#include <cstdint>
#include <optional>
#include <vector>

#include "app/progression/ProfileRecords.h"
#include "content/loader/tables/CoreGameConfig.h"
#include "content/loader/tables/TroopUpgradeDriven.h"

namespace Progression {

// s + 1 for the highest s with level >= MaxLevelGetStar[s]; `reachesNone` when the level reaches
// no entry (a profile keeps the star it had; a fresh troop has none).
uint8_t StarOfLevel(const CoreGameConfig& core, int level, uint8_t reachesNone = 0);

// One level up with the star it earns; false (nothing changes) at the highest level.
bool RaiseLevel(const CoreGameConfig& core, TroopStat& troop);
// The level, capped at the highest, with the star it earns.
void SetLevel(const CoreGameConfig& core, TroopStat& troop, uint8_t level);

// Whether the campaign frontier (the first level not yet cleared) lets the player buy the kind.
bool TroopUnlocked(const StatUpgrade& row, int frontier);

struct Price {
  int32_t Coin = 0;
  int32_t Gem = 0;
};
bool Covers(int32_t coin, int32_t gem, const Price& price);

// The next level step's price: its coins, and its gems when the step completes a star (both at
// the step's level in the cost rows); none at the highest level or where the rows have no entry.
std::optional<Price> UpgradePrice(const CoreGameConfig& core, const StatUpgrade& row, const TroopStat& troop);

// The first kind the frontier unlocks, not yet bought, with star steps and a purchase the coins
// cover; -1 when there is none.
int FirstTroopToBuy(const std::vector<StatUpgrade>& rows, const std::vector<TroopStat>& troops, int frontier,
                    int32_t coin);
// The first bought kind whose next level step the coins and gems cover; -1 when there is none.
int FirstTroopToUpgrade(const CoreGameConfig& core, const std::vector<StatUpgrade>& rows,
                        const std::vector<TroopStat>& troops, int32_t coin, int32_t gem);

}  // namespace Progression
