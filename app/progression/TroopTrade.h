#pragma once
// Buying a troop kind and buying its next level: the charge and the record change together, so
// a refused trade leaves the coins, the gems and the troop's record exactly as they were.
#include <cstdint>

#include "app/progression/ProfileRecords.h"
#include "app/progression/TroopRules.h"

namespace Progression {

struct Wallet {
  int32_t Coin = 0;
  int32_t Gem = 0;
  bool operator==(const Wallet&) const = default;
};

// What stands in a trade's way; the gems are checked before the coins.
enum class Trade { Done, NotEnoughGem, NotEnoughCoin, Unavailable };

// The kind's purchase: unlocked by the frontier and not bought yet; it joins at level 0.
Trade BuyTroop(const StatUpgrade& row, int frontier, Wallet& wallet, TroopStat& troop);
// A bought kind's next level, with the star the level earns.
Trade BuyLevel(const CoreGameConfig& core, const StatUpgrade& row, Wallet& wallet, TroopStat& troop);

}  // namespace Progression
