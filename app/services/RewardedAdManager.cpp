/*
 * Keeps one rewarded video loaded and carries a show from its start to the reward. The ad's
 * reports gather in mailbox_ and are handled only in DoUpdate, which first brings the ad's flags
 * up to date and then runs the flow's actions. Those flags steer reloading: a close or an expiry
 * asks for a new video at once, while a failure goes through ScheduleRetry and its timer. Request
 * has to come first; until then DoUpdate does nothing and shows are refused.
 */
#include "app/services/RewardedAdManager.h"

#include <algorithm>

#include "app/services/AnalyticManager.h"
#include "app/services/LocalServices.h"
#include "platform/engine/Log.h"

using Engine::Log;

void AdnetRewardAds::Request() {
  IsWaitingRequestVideo = false;
  IsRewardedVideoLoaded = false;
  rewardBasedVideo.Reload();
}

bool AdnetRewardAds::UserOptToWatchAd() {
  if (!rewardBasedVideo.Show()) return false;
  IsRewardedVideoLoaded = false;  // on screen now: neither ready for another flow nor stale
  return true;
}

void AdnetRewardAds::HandleRewardedVideoLoaded() {
  Log::Info("Ads Reward Loaded");
  failedTimes = 0;
  IsRewardedVideoLoaded = true;
}

void AdnetRewardAds::HandleRewardBasedVideoFailedToLoad(const std::string& messageError) {
  Log::Error(messageError);
  IsRewardedVideoLoaded = false;
  IsWaitingRequestVideo = true;
  ++failedTimes;
}

void AdnetRewardAds::HandleRewardedVideoClosed() {
  IsWaitingRequestVideo = true;
  IsRewardedVideoLoaded = false;
}

float RewardedAdManager::BackOff(int failedTimes) {
  // The cap applies after the 0.1 s is added: three failures give 15.1, cut to 15.
  return std::min(static_cast<float>(failedTimes) * MIN_SECONDS_TO_REQUEST_WHEN_REQUEST_FAILED + 0.1f,
                  MAX_SECONDS_TO_REQUEST_WHEN_REQUEST_FAILED);
}

void RewardedAdManager::Request(Services::AdsService& service, const std::string& unitId) {
  CurMobileAds.clear();
  CurMobileAds.push_back(
      std::make_unique<AdnetRewardAds>(AdSlot(service, Services::AdFormat::Rewarded, unitId, mailbox_)));
  for (auto& ad : CurMobileAds) ad->Request();
  // From here on CurMobileAds has a front element, which the other methods rely on once they have
  // seen this flag.
  IsDoneRequest = true;
}

bool RewardedAdManager::IsRewardedVideoReady() const {
  return IsDoneRequest && CurMobileAds.front()->IsRewardedVideoLoaded;
}

bool RewardedAdManager::ShowRewardedAd(RewardedShow show) {
  Log::Info("RewardedAdManager ad show");
  // The flow is stored only after the video was accepted for showing, so a refusal leaves showing_
  // as it was.
  if (!IsDoneRequest || showing_ || !CurMobileAds.front()->UserOptToWatchAd()) return false;
  showing_ = std::move(show);
  return true;
}

void RewardedAdManager::ScheduleRetry() {
  for (auto& owned : CurMobileAds) {
    AdnetRewardAds* ad = owned.get();
    // A positive timeWaitNextReload marks a timer already running, so further failures do not
    // stack a second one; it goes back to -1 when the timer fires.
    if (!ad->IsWaitingRequestVideo || ad->timeWaitNextReload > 0) continue;
    const float delay = BackOff(ad->failedTimes);
    ad->timeWaitNextReload = delay;
    Log::Info("Time wait " + std::to_string(delay));
    timers_.After(delay, [ad] {
      // The ad may have been requested again during the wait, and then a second load is not
      // wanted.
      if (ad->IsWaitingRequestVideo) ad->Request();
      ad->timeWaitNextReload = -1;
    });
    return;  // one provider per failure
  }
}

void RewardedAdManager::DoUpdate(float deltaTime) {
  if (!IsDoneRequest) return;
  auto& ad = *CurMobileAds.front();
  bool opened = false, loaded = false, closed = false;
  std::vector<std::string> failures;
  for (auto& event : mailbox_->TakeAll()) {
    switch (event.kind) {
      case AdEvent::Kind::Loaded:
        ad.HandleRewardedVideoLoaded();
        loaded = true;
        break;
      case AdEvent::Kind::FailedToLoad:
        ad.HandleRewardBasedVideoFailedToLoad(event.message);
        failures.push_back(event.message);
        IsOnFailedVideoLoaded = true;
        break;
      case AdEvent::Kind::Opening:
        opened = true;
        break;
      case AdEvent::Kind::EarnedReward:
        // Bound to the flow now: its close below must not take the reward with it.
        if (showing_) successDue_ = showing_->onSuccess;
        successWaitsAFrame_ = true;
        break;
      case AdEvent::Kind::Closed:
        ad.HandleRewardedVideoClosed();
        closed = true;
        break;
    }
  }
  timers_.Tick(deltaTime);
  if (ad.IsStale()) {
    Log::Info("RewardedAdManager: the loaded video expired; loading another");
    ad.Request();
  }
  if (opened && showing_ && showing_->onOpen) showing_->onOpen();
  if (loaded && OnRewardedVideoReady) OnRewardedVideoReady();
  if (closed) {
    // Emptied before onClose runs, so the action already finds no show in progress.
    auto flow = std::exchange(showing_, std::nullopt);
    if (flow && flow->onClose) flow->onClose();
    Log::Info("RewardedAdManager ad close");
    for (auto& each : CurMobileAds) {
      if (each->IsWaitingRequestVideo) {
        Log::Info("RequestNewVideoAfterClosing");
        each->Request();
      }
    }
  }
  // A reward reported in this update only clears the flag here; the next update runs it. A close
  // in the same batch therefore gets its onClose before onSuccess.
  if (successWaitsAFrame_) {
    successWaitsAFrame_ = false;
  } else if (successDue_) {
    std::exchange(successDue_, nullptr)();
  }
  for (const auto& error : failures) {
    if (AnalyticManager::InstanceExists()) AnalyticManager::Instance()->LogAdsFail(AdType::Reward, error);
  }
  // The failure stays noted while offline, and the back-off starts counting once the network is
  // reachable.
  if (IsOnFailedVideoLoaded && LocalServices::IsReachable()) {
    IsOnFailedVideoLoaded = false;
    ScheduleRetry();
  }
}
