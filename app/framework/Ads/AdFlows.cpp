/*
 * Keeps one shared set of ad callbacks and forwards requests to it, with a fallback for each
 * callback left empty.
 */
#include "app/framework/Ads/AdFlows.h"

#include <utility>

namespace {
AdFlows& Installed() {
  static AdFlows flows;
  return flows;
}
}  // namespace

void InstallAdFlows(AdFlows flows) { Installed() = std::move(flows); }

void ShowForcedAd(AdScreen screen, std::function<void()> done) {
  if (Installed().showForced) {
    Installed().showForced(screen, std::move(done));
  } else if (done) {
    done();
  }
}

void ShowRewardedAd(AdScreen screen, std::function<void()> onReward) {
  if (Installed().showRewarded) Installed().showRewarded(screen, std::move(onReward));
}

// Tests the callback before calling it, since an empty std::function throws when called.
bool RewardedAdReady() { return Installed().rewardedReady && Installed().rewardedReady(); }
