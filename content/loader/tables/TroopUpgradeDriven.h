#pragma once

#include <vector>

// Costs of one troop kind.
struct StatUpgrade {
  std::vector<int> CoinUpgrade;  // coins for the step from each level
  std::vector<int> GemUpgrade;   // gems for the step from each level (not zero on star steps only)
  int PurchaseCost = 0;
  int UnlockAtLevel = 0;  // campaign level index from which it can be bought
};

// Troop costs by troop index (content/tables/TroopUpgradeDriven.json).
struct TroopUpgradeDriven {
  std::vector<StatUpgrade> StatUpgrades;
};
