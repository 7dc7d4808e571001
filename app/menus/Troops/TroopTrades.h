#pragma once
// The troop trades against the profile store: the rule decides on copies of the wallet and the
// troop's record, and only a trade that went through is written back and saved, in one step.
#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/progression/TroopTrade.h"

namespace TroopTrades {

// The kind's purchase at the campaign frontier.
Progression::Trade Buy(CoreGameDataManager& store, const StatUpgrade& row, int frontier, int kind);
// The kind's next level.
Progression::Trade LevelUp(CoreGameDataManager& store, const CoreGameConfig& core, const StatUpgrade& row, int kind);

}  // namespace TroopTrades
