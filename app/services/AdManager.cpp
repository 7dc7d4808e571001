/*
 * Runs ads from the start-up gate to the show flows. OnFirstFrame and then a repeating timer in
 * OnUpdate try InitAdnetSDK until ConditionToInitAd lets it through; the service's answer comes
 * back through the started_ mailbox, and OnUpdate then schedules the first loads. The show flows
 * are coroutines that put up a loading popup, check that an ad is ready, attach their actions and
 * show it. ShowForceAd also refuses players with ads removed or too few matches, two checks that
 * ShowRewardedVideo does not make.
 */
#include "app/services/AdManager.h"

#include "app/framework/DataStore/AdDataManager.h"
#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/framework/FrontUtils.h"
#include "app/framework/Popup/PopupIngameManager.h"
#include "app/framework/Popup/PopupManager.h"
#include "app/services/AnalyticManager.h"
#include "app/services/LocalServices.h"
#include "app/services/RemoteConfigManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Scheduler.h"

using Engine::Log;

namespace {

// A function-local static, so the sink is built on first use and shared by SetToast and Toast.
std::function<void(const char*)>& ToastSink() {
  static std::function<void(const char*)> sink;
  return sink;
}

void Report(AdAction action, AdType type, GiftAds gift, ScreenAds screen, ButtonAds button) {
  if (AnalyticManager::InstanceExists())
    AnalyticManager::Instance()->LogAdsAnalytic(action, type, gift, screen, button);
}

// Without the data manager the answer is false, so ads stay on.
bool RemoveAdsOwned() { return AdDataManager::InstanceExists() && AdDataManager::Instance()->DataModel().IsRemoveAds; }

}  // namespace

void AdManager::SetToast(std::function<void(const char*)> toast) { ToastSink() = std::move(toast); }

void AdManager::Toast() {
  if (ToastSink()) {
    ToastSink()(kLoadFailedToast);
  } else {
    Log::Warning(kLoadFailedToast);
  }
}

bool AdManager::IsDeviceWeakAtStart() const { return memory <= 1024 && FrontUtils::CheckLowFreeMemoryAtStart(); }

bool AdManager::IsDeviceWeakAfterSecond() const {
  const int ram =
      RemoteConfigManager::InstanceExists() ? RemoteConfigManager::Instance()->Ram : RemoteConfigManager::kDefaultRam;
  return memory <= 1024 && FrontUtils::CheckLowFreeMemoryAfterSecond(ram);
}

bool AdManager::ConditionToInitAd() {
  if (!CoreGameDataManager::InstanceExists()) return false;
  const auto& profile = CoreGameDataManager::Instance()->DataModel();
  if (profile.IsFirstOpen || profile.MatchNumber < MatchToSkipForceAds) return false;
  // Once the device was found weak, later tries use the second check, which takes the remote
  // config's Ram, so a device that has freed memory can still start.
  if (IsDeviceWeak) return !IsDeviceWeakAfterSecond();
  if (!IsDeviceWeakAtStart()) return true;
  IsDeviceWeak = true;
  return false;
}

void AdManager::InitAdnetSDK() {
  auto* ads = LocalServices::Ads();
  if (!ads || isSDKInitComplete || !ConditionToInitAd()) return;
  // Set before the answer arrives: OnUpdate returns early on it, which ends the retries and
  // prevents a second start.
  IsRequest = true;
  // The completion arrives on the ads service's thread: only posted here.
  ads->Start([box = started_](Adapters adapters) { box->Post(std::move(adapters)); });
}

void AdManager::RequestAd() {
  auto* ads = LocalServices::Ads();
  // Held by reference until the timers fire, so the settings object must stay in place that long.
  const auto& units = LocalServices::Settings()->ads;
  const auto requestRewarded = [this, ads, &units] {
    RewardManager.Request(*ads, units.rewardedUnit);
    Log::Info("RequestAd complete");
  };
  // The interstitial loads after 1 s and the rewarded ad 2 s later, at 3 s. With ads removed, the
  // rewarded ad loads at 1 s and no interstitial is requested. Ownership is read when the timer
  // fires, so a purchase made during the wait counts.
  timers_.After(1, [this, ads, &units, requestRewarded] {
    if (RemoveAdsOwned()) return requestRewarded();
    InterstitialManager.Request(*ads, units.interstitialUnit);
    timers_.After(2, requestRewarded);
  });
}

void AdManager::OnFirstFrame() { InitAdnetSDK(); }

void AdManager::OnUpdate() {
  const float dt = Engine::Time::DeltaTime();
  // Taken in the update so that the flag and the loads are not touched from the service's thread.
  for (const auto& adapters : started_->TakeAll()) {
    Log::Info(std::to_string(adapters.size()) + " ad adapters");
    for (const auto& a : adapters) {
      Log::Info("Adapter: " + a.name + (a.ready ? " is initialized." : " not ready."));
    }
    isSDKInitComplete = true;
    RequestAd();
  }
  timers_.Tick(dt);
  if (isSDKInitComplete || IsRequest) {
    InterstitialManager.DoUpdate(dt);
    RewardManager.DoUpdate(dt);
    return;
  }
  // Reached while no start has been requested: the time adds up and the gate is tried again at
  // TimeToStartRequest, 5 s by default.
  TmpTimeRequestAds += dt;
  if (TmpTimeRequestAds >= TimeToStartRequest) {
    InitAdnetSDK();
    TmpTimeRequestAds = 0;
  }
}

Tasks::Task<LoadingAdsPopup*> AdManager::GetLoadingPopup() {
  if (PopupManager::InstanceExists()) {
    co_return co_await PopupManager::Instance()->ShowPopup<LoadingAdsPopup>(PUType::LOADING_ADS, ParentType::PU);
  }
  if (PopupIngameManager::InstanceExists()) {
    co_return co_await PopupIngameManager::Instance()->ShowPopup<LoadingAdsPopup>(PUType::LOADING_ADS,
                                                                                  ParentType::MIDDLE);
  }
  co_return nullptr;
}

void AdManager::LoadingShow::Close() const {
  // The popup can be shown again while a flow still holds it. A flow that noted count 3 leaves it
  // open once the count is 4, so it does not close another flow's show.
  if (popup.Exists() && popup->IsOpen() && popup->ShowCount() == show) popup->ClosePopup();
}

Tasks::Task<AdManager::LoadingShow> AdManager::OpenLoadingPopup() {
  // Held by reference: the popup may close itself (its time limit) while the flow waits.
  LoadingShow shown;
  try {
    shown.popup = co_await GetLoadingPopup();
  } catch (const std::exception& e) {
    Log::Error(std::string("the ads' loading popup did not open: ") + e.what());  // the flow goes on without it
  }
  // Without a popup the one-second wait is skipped too.
  if (!shown.popup.Exists()) co_return shown;
  shown.show = shown.popup->ShowCount();
  co_await Tasks::Delay(1);
  co_return shown;
}

void AdManager::ShowForceAd(GiftAds gift, ScreenAds screen, ButtonAds button, AdDone callback) {
  // An empty action is replaced so the paths below can call it untested.
  if (!callback) callback = [](bool) {};
  if (!CoreGameDataManager::InstanceExists()) return callback(false);
  if (CoreGameDataManager::Instance()->DataModel().MatchNumber < MatchToSkipForceAds || RemoveAdsOwned()) {
    return callback(false);
  }
  RealShowForceAd(gift, screen, button, std::move(callback));
}

Tasks::Task<void> AdManager::RealShowForceAd(GiftAds gift, ScreenAds screen, ButtonAds button, AdDone callback) {
  const auto popup = co_await OpenLoadingPopup();
  if (!InterstitialManager.IsLoadedAd()) {
    popup.Close();
    callback(false);
    Toast();
    co_return;
  }
  co_await Tasks::Delay(0.5);
  // Attached before the show so the ad's reports find them. Copies are captured because this
  // coroutine can end before the ad closes.
  InterstitialManager.OnCloseForceInterstial.push_back([callback, popup, gift, screen, button] {
    callback(true);
    popup.Close();
    Report(AdAction::Impression, AdType::Force, gift, screen, button);
    Report(AdAction::Claim, AdType::Force, gift, screen, button);
  });
  InterstitialManager.OnFailToshowInterstial.push_back([callback, popup] {
    callback(false);
    popup.Close();
    Toast();
  });
  InterstitialManager.OnOpenInterstial.push_back(
      [gift, screen, button] { Report(AdAction::Trigger, AdType::Force, gift, screen, button); });
  if (!InterstitialManager.ShowForceAd(1)) {
    popup.Close();
    callback(false);
  }
}

void AdManager::ShowRewardedVideo(GiftAds gift, ScreenAds screen, ButtonAds button,
                                  std::function<void()> OnSuccessRewardedVideo,
                                  std::function<void()> OnCloseRewardVideo) {
  RealShowRewardAds(gift, screen, button, std::move(OnSuccessRewardedVideo), std::move(OnCloseRewardVideo));
}

Tasks::Task<void> AdManager::RealShowRewardAds(GiftAds gift, ScreenAds screen, ButtonAds button,
                                               std::function<void()> onSuccess, std::function<void()> onClose) {
  const auto popup = co_await OpenLoadingPopup();
  // Checked after the popup's wait, so a load that finishes meanwhile counts.
  if (!RewardManager.IsRewardedVideoReady()) {
    popup.Close();
    Toast();
    co_return;
  }
  co_await Tasks::Delay(0.5);
  RewardedShow show;
  show.onSuccess = [onSuccess, gift, screen, button] {
    if (onSuccess) onSuccess();
    Report(AdAction::Impression, AdType::Reward, gift, screen, button);
    Report(AdAction::Claim, AdType::Reward, gift, screen, button);
  };
  show.onClose = [onClose, popup] {
    if (onClose) onClose();
    popup.Close();
  };
  show.onOpen = [gift, screen, button] { Report(AdAction::Trigger, AdType::Reward, gift, screen, button); };
  // The actions are moved away here, so show must not be used after this call.
  if (!RewardManager.ShowRewardedAd(std::move(show))) {
    popup.Close();
    Toast();
  }
}
