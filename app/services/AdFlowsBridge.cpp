/*
 * Wraps the ad manager in a set of AdFlows callbacks and installs it. The manager is looked up at
 * each call, so the flows can be installed before it exists.
 */
#include "app/services/AdFlowsBridge.h"

#include "app/framework/Ads/AdFlows.h"
#include "app/services/AdManager.h"

namespace {
ScreenAds ScreenOf(AdScreen screen) {
  switch (screen) {
    case AdScreen::Victory:
      return ScreenAds::Victory;
    case AdScreen::Defeat:
      return ScreenAds::Defeat;
    case AdScreen::Mystery:
      return ScreenAds::MYSTERY;
  }
  return ScreenAds::Defeat;
}
}  // namespace

void InstallAdManagerFlows() {
  AdFlows flows;
  flows.showForced = [](AdScreen screen, std::function<void()> done) {
    // The caller's next step hangs on done, so it runs even without a manager.
    if (!AdManager::InstanceExists()) return done ? done() : void();
    AdManager::Instance()->ShowForceAd(GiftAds::NONE, ScreenOf(screen), ButtonAds::AUTOFORCE, [done](bool) {
      if (done) done();
    });
  };
  flows.showRewarded = [](AdScreen screen, std::function<void()> onReward) {
    // No manager means no video, so onReward is dropped.
    if (!AdManager::InstanceExists()) return;
    AdManager::Instance()->ShowRewardedVideo(GiftAds::X2, ScreenOf(screen), ButtonAds::X2, std::move(onReward),
                                             nullptr);
  };
  flows.rewardedReady = [] {
    return AdManager::InstanceExists() && AdManager::Instance()->RewardManager.IsRewardedVideoReady();
  };
  InstallAdFlows(std::move(flows));
}
