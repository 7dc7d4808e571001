/*
 * Keeps an interstitial loaded and runs the callers' actions around its show. Service reports
 * collect in a mailbox that DoUpdate empties each frame, first updating the ad's flags and then
 * running actions. Request must come first, since the other public calls do nothing useful until
 * it has created the ad.
 */
#include "app/services/InterstitialAdManager.h"

#include "app/services/AnalyticManager.h"
#include "app/services/LocalServices.h"
#include "platform/engine/Log.h"

using Engine::Log;

namespace {
void RunAndClear(InterstitialAdManager::Actions& actions) {
  // The list is emptied before anything runs, so an action may register new ones for the next show
  // without disturbing this loop.
  auto run = std::move(actions);
  actions.clear();
  for (auto& action : run) {
    if (action) action();
  }
}
}  // namespace

void AdnetInterstitalAd::Request() {
  isWaitingToRequest = false;
  adReady = false;
  isRequesting = true;
  curInterial.Reload();
}

bool AdnetInterstitalAd::Show() {
  // One load serves one show, so the ad stops being ready even if the service refuses to show it.
  adReady = false;
  return curInterial.Show();
}

void AdnetInterstitalAd::OnFailedLoad(const std::string& error) {
  Log::Error(error);
  isRequesting = false;
  isWaitingToRequest = true;
  ++loadFailedTimes;
}

void AdnetInterstitalAd::OnLoadAdSuccess() {
  Log::Info("Ads Loaded");
  loadFailedTimes = 0;
  adReady = true;
  isRequesting = false;
}

void InterstitialAdManager::Request(Services::AdsService& service, const std::string& unitId) {
  mInterstitalAds.clear();
  mInterstitalAds.push_back(
      std::make_unique<AdnetInterstitalAd>(AdSlot(service, Services::AdFormat::Interstitial, unitId, mailbox_)));
  for (auto& ad : mInterstitalAds) ad->Request();
  IsDoneRequest = true;
}

bool InterstitialAdManager::IsLoadedAd() const {
  if (!IsDoneRequest) return false;
  if (mInterstitalAds.front()->IsLoaded()) return true;
  Log::Error("IsLoadedAd failed");
  return false;
}

bool InterstitialAdManager::ShowForceAd(int adToShow) {
  if (!IsDoneRequest) return false;
  Log::Info("InterstitialAdManager ShowForceAd");
  forceAdToShow = adToShow;
  auto& ad = *mInterstitalAds.front();
  if (ad.IsLoaded() && ad.Show()) return true;
  Log::Info("Force ad error");
  // A refused show is reported by the false result alone; its actions are dropped unrun so they
  // cannot fire on a later show.
  OnCloseForceInterstial.clear();
  OnFailToshowInterstial.clear();
  OnOpenInterstial.clear();
  forceAdToShow = 0;
  return false;
}

void InterstitialAdManager::RequestWaiting() {
  for (auto& ad : mInterstitalAds) {
    if (ad->isWaitingToRequest) ad->Request();
  }
}

void InterstitialAdManager::HandleClose() {
  Log::Info("InterstitialAdManager ad close");
  OnOpenInterstial.clear();
  // Counts down the shows asked for: with adToShow 1, the first close brings it to 0 and runs the
  // close actions.
  if (--forceAdToShow <= 0) {
    RunAndClear(OnCloseForceInterstial);
    OnFailToshowInterstial.clear();
  } else {
    for (auto it = mInterstitalAds.rbegin(); it != mInterstitalAds.rend(); ++it) {
      if ((*it)->IsLoaded() && (*it)->Show()) break;
    }
  }
  // OnAdClose has already marked the ad as waiting, which is what lets RequestWaiting reload it
  // after 0.2 seconds.
  timers_.After(kReloadAfterCloseSeconds, [this] { RequestWaiting(); });
}

void InterstitialAdManager::HandleFailure(const std::string& error) {
  isOnLoadedFailed = true;
  RunAndClear(OnFailToshowInterstial);
  OnCloseForceInterstial.clear();
  OnOpenInterstial.clear();
  if (AnalyticManager::InstanceExists()) AnalyticManager::Instance()->LogAdsFail(AdType::Force, error);
}

void InterstitialAdManager::DoUpdate(float deltaTime) {
  if (!IsDoneRequest) return;
  auto& ad = *mInterstitalAds.front();
  bool opened = false, closed = false;
  std::vector<std::string> failures;
  for (auto& event : mailbox_->TakeAll()) {
    switch (event.kind) {
      case AdEvent::Kind::Loaded:
        ad.OnLoadAdSuccess();
        break;
      case AdEvent::Kind::FailedToLoad:
        ad.OnFailedLoad(event.message);
        failures.push_back(event.message);
        break;
      case AdEvent::Kind::Opening:
        opened = true;
        break;
      case AdEvent::Kind::Closed:
        ad.OnAdClose();
        closed = true;
        break;
      case AdEvent::Kind::EarnedReward:
        break;
    }
  }
  timers_.Tick(deltaTime);
  if (ad.IsStale()) {
    Log::Info("InterstitialAdManager: the loaded ad expired; loading another");
    ad.Request();
  }
  // Open actions run before failures and closes, because both handlers clear them; an ad that
  // opened and closed within one frame still reports its opening.
  if (opened) RunAndClear(OnOpenInterstial);
  for (const auto& error : failures) HandleFailure(error);
  if (closed) HandleClose();
  if (!isOnLoadedFailed) return;
  // After a failure this counts to 5 seconds, checks the network and then sets a 10 second timer,
  // so a retry comes after about 15 seconds. An unreachable network starts the 5 seconds again.
  times += deltaTime;
  if (times < kReachabilityCheckSeconds) return;
  times = 0;
  if (!LocalServices::IsReachable()) return;
  isOnLoadedFailed = false;
  timers_.After(MIN_SECONDS_TO_REQUEST_WHEN_REQUEST_FAILED, [this] { RequestWaiting(); });
}
