#pragma once

#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/progression/BaseRules.h"

// The base's next level bought from the profile: the coins and the level are written and saved
// together, and the coin listener hears of the charge; a refused step changes nothing.
Progression::BaseStep BuyBaseLevel(CoreGameDataManager& store, const CoreGameConfig& core);
