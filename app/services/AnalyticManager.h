#pragma once

#include <cstdint>

#include "app/framework/DataStore/CoinChange.h"
#include "app/framework/Singleton.h"

// Analytics events other parts of the game report. Callers test
// InstanceExists() first; the profile store reaches it as its coin-change listener.
class AnalyticManager : public Singleton<AnalyticManager>, public CoinChangeListener {
 public:
  // Event "CoinChange" with "Source", "Type" (names) and "Amount".
  void LogCoinChange(SourceCoin source, TypeChangeCoin type, int32_t amount);
  // Reported only while the manager exists (a destroyed one hears until the frame ends).
  void OnCoinChange(SourceCoin source, TypeChangeCoin type, int32_t amount) override {
    if (InstanceExists()) LogCoinChange(source, type, amount);
  }

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};
