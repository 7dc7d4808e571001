#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/framework/Singleton.h"
#include "app/services/AdKinds.h"
#include "app/services/FrameTimers.h"
#include "app/services/InterstitialAdManager.h"
#include "app/services/LoadingAdsPopup.h"
#include "app/services/RewardedAdManager.h"
#include "platform/services/Mailbox.h"
#include "platform/tasks/Task.h"

// The game's one entry to ads: the start-up gate, the start of the ads
// service, the first loads, and the two show flows.
class AdManager : public Singleton<AdManager> {
 public:
  // adShown: whether an ad ran; a reward bound to a forced ad needs one.
  using AdDone = std::function<void(bool adShown)>;
  static constexpr const char* kLoadFailedToast = "Loading Ads Failed!";

  bool isSDKInitComplete = false;
  InterstitialAdManager InterstitialManager;
  RewardedAdManager RewardManager;
  int MatchToSkipForceAds = 2;
  float TimeToStartRequest = 5;
  float TmpTimeRequestAds = 0;
  int memory = 0;  // above 1024 the device is never weak
  bool IsDeviceWeak = false;
  bool IsRequest = false;

  bool ConditionToInitAd();
  void InitAdnetSDK();
  bool IsDeviceWeakAtStart() const;
  bool IsDeviceWeakAfterSecond() const;

  // Fire-and-forget; callback runs once on every path.
  void ShowForceAd(GiftAds gift, ScreenAds screen, ButtonAds button, AdDone callback);
  // Fire-and-forget; OnSuccessRewardedVideo only when the break ran to its end,
  // neither when no video was shown. Each call keeps its own actions.
  void ShowRewardedVideo(GiftAds gift, ScreenAds screen, ButtonAds button, std::function<void()> OnSuccessRewardedVideo,
                         std::function<void()> OnCloseRewardVideo);

  // The flows' loading popup in the menu's popup layer, else the battle's middle layer; none without either.
  static Tasks::Task<LoadingAdsPopup*> GetLoadingPopup();

  // Where "Loading Ads Failed!" goes (the toasts, once they exist); the log by default.
  static void SetToast(std::function<void(const char*)> toast);

 protected:
  void OnFirstFrame() override;
  void OnUpdate() override;

 private:
  Tasks::Task<void> RealShowForceAd(GiftAds gift, ScreenAds screen, ButtonAds button, AdDone callback);
  Tasks::Task<void> RealShowRewardAds(GiftAds gift, ScreenAds screen, ButtonAds button, std::function<void()> onSuccess,
                                      std::function<void()> onClose);
  // Opens the loading popup and, when there is one, gives it a second on screen.
  struct LoadingShow {
    Engine::Ref<LoadingAdsPopup> popup;
    unsigned show = 0;
    void Close() const;
  };
  static Tasks::Task<LoadingShow> OpenLoadingPopup();
  void RequestAd();
  static void Toast();

  using Adapters = std::vector<Services::AdapterState>;
  std::shared_ptr<Services::Mailbox<Adapters>> started_ = std::make_shared<Services::Mailbox<Adapters>>();
  FrameTimers timers_;
};
