#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/services/AdEvents.h"
#include "app/services/FrameTimers.h"
#include "platform/services/AdsService.h"

// One interstitial of the ads service and what its reports mean (main thread only).
class AdnetInterstitalAd {
 public:
  explicit AdnetInterstitalAd(AdSlot slot) : curInterial(std::move(slot)) {}
  void Request();
  bool IsLoaded() const { return adReady; }
  // A loaded ad the service has let go stale.
  bool IsStale() const { return adReady && !curInterial.IsLoaded(); }
  bool Show();

  void OnFailedLoad(const std::string& error);
  void OnLoadAdSuccess();
  void OnAdClose() { isWaitingToRequest = true; }

  int loadFailedTimes = 0;
  bool adReady = false;
  bool isRequesting = false;
  bool isWaitingToRequest = false;

 private:
  AdSlot curInterial;
};

// Forced interstitials: loads one at start, reloads after every show and
// after expiry, retries failed loads, and runs the show's actions on the
// main thread in DoUpdate.
class InterstitialAdManager {
 public:
  using Actions = std::vector<std::function<void()>>;
  static constexpr float MIN_SECONDS_TO_REQUEST_WHEN_REQUEST_FAILED = 10;
  static constexpr float kReachabilityCheckSeconds = 5;
  static constexpr float kReloadAfterCloseSeconds = 0.2f;

  void Request(Services::AdsService& service, const std::string& unitId);
  bool IsLoadedAd() const;
  bool ShowForceAd(int adToShow);
  void DoUpdate(float deltaTime);

  Actions OnCloseForceInterstial;
  Actions OnFailToshowInterstial;
  Actions OnOpenInterstial;

 private:
  void HandleClose();
  void HandleFailure(const std::string& error);
  void RequestWaiting();

  std::shared_ptr<AdMailbox> mailbox_ = std::make_shared<AdMailbox>();
  std::vector<std::unique_ptr<AdnetInterstitalAd>> mInterstitalAds;
  FrameTimers timers_;
  int forceAdToShow = 0;
  bool isOnLoadedFailed = false;
  float times = 0;
  bool IsDoneRequest = false;
};
