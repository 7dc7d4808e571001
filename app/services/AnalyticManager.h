#pragma once

#include <cstdint>

#include "app/framework/DataStore/CoinChange.h"
#include "app/framework/Singleton.h"

// Analytics events other parts of the game report. Callers test
// InstanceExists() first.
class AnalyticManager : public Singleton<AnalyticManager> {
 public:
  // Event "CoinChange" with "Source", "Type" (names) and "Amount".
  void LogCoinChange(SourceCoin source, TypeChangeCoin type, int32_t amount);
};
