#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/framework/DataStore/CoinChange.h"
#include "app/framework/MatchReports.h"
#include "app/framework/Singleton.h"
#include "app/services/AdKinds.h"
#include "platform/services/AnalyticsService.h"

// The only writer of analytics. Events wait in a queue, each with its own
// parameters, until Initialization; then they go out in order. Callers test
// InstanceExists() first; the profile store reaches it as its coin-change
// listener. Levels are reported as the player sees them (index + 1).
class AnalyticManager : public Singleton<AnalyticManager>, public CoinChangeListener {
 public:
  struct WaitEvent {
    std::string eventKey;
    Services::EventParameters value;
  };

  void Initialization();
  bool IsReady() const { return isInitSuccess; }
  const std::vector<WaitEvent>& Waiting() const { return listWaitEvents; }

  void LogOpenGame();
  void LogCoinChange(SourceCoin source, TypeChangeCoin type, int32_t amount);
  void LogTutorial(const std::string& step);
  void LogOnBoard(const std::string& step);
  void Log_Unlock_Upgrade(const std::string& action, const std::string& type, const std::string& name, int coin,
                          int gem, int racePoint, int level);
  // Level: the 0-based index of the level played.
  void MatchStart(int Level, int Stamina, const MatchSkills& skills);
  void MatchEnd(int Level, int Stamina, float time, const std::string& Result, int GoldReward, int Golddigamount,
                const MatchSkills& skills);
  void LogAdsAnalytic(AdAction action, AdType adsType, GiftAds gift, ScreenAds screen, ButtonAds button);
  void LogAdsFail(AdType adsType, const std::string& error);
  void LogPurchase(const std::string& itemName, const std::string& currency, double price);
  void LogDebugAnalytic(LogDebugType type, const std::string& function, const std::string& className,
                        const std::string& feature, const std::string& log);

  // Where sent events go besides the service (the headless events file).
  static void SetEventListener(std::function<void(const std::string&, const Services::EventParameters&)> listener);

  // Reported only while the manager exists (a destroyed one hears until the frame ends).
  void OnCoinChange(SourceCoin source, TypeChangeCoin type, int32_t amount) override {
    if (InstanceExists()) LogCoinChange(source, type, amount);
  }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void LogEventNimbus(const std::string& eventName, Services::EventParameters parameters);
  void SetProperty();

  std::vector<WaitEvent> listWaitEvents;
  bool isInitSuccess = false;
};
