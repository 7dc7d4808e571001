#pragma once

#include <functional>

// The ad flows as the layers beside the services see them: the result popups
// ask for the forced ad after a battle and the rewarded video that doubles a
// reward. The services install the real flows at start-up; without them no ad
// shows, a forced ad's completion runs at once and a video never rewards.
enum class AdScreen { Victory, Defeat, Mystery };

struct AdFlows {
  // Runs done once: after the ad has closed, when none could show, or at once when ads are skipped.
  std::function<void(AdScreen, std::function<void()> done)> showForced;
  // Runs onReward only when the video ran to its reward (a missing video only tells the player).
  std::function<void(AdScreen, std::function<void()> onReward)> showRewarded;
  std::function<bool()> rewardedReady;
};

void InstallAdFlows(AdFlows flows);

void ShowForcedAd(AdScreen screen, std::function<void()> done);
void ShowRewardedAd(AdScreen screen, std::function<void()> onReward);
bool RewardedAdReady();
