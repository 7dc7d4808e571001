#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/services/AdEvents.h"
#include "app/services/FrameTimers.h"
#include "platform/services/AdsService.h"

// One rewarded ad of the ads service and what its reports mean (main thread only).
class AdnetRewardAds {
 public:
  explicit AdnetRewardAds(AdSlot slot) : rewardBasedVideo(std::move(slot)) {}
  void Request();
  bool UserOptToWatchAd();
  bool IsStale() const { return IsRewardedVideoLoaded && !rewardBasedVideo.IsLoaded(); }

  void HandleRewardedVideoLoaded();
  void HandleRewardBasedVideoFailedToLoad(const std::string& messageError);
  void HandleRewardedVideoClosed();

  float timeWaitNextReload = -1;
  bool IsWaitingRequestVideo = false;
  bool IsRewardedVideoLoaded = false;
  int failedTimes = 0;

 private:
  AdSlot rewardBasedVideo;
};

// What one rewarded show flow asked for; each flow keeps its own.
struct RewardedShow {
  std::function<void()> onSuccess;  // the reward was earned: the break ran to its end
  std::function<void()> onClose;
  std::function<void()> onOpen;
};

// Rewarded videos: loads one at start, reloads after every show and after
// expiry, backs off on failed loads, and runs the show's actions on the main thread.
class RewardedAdManager {
 public:
  static constexpr float MIN_SECONDS_TO_REQUEST_WHEN_REQUEST_FAILED = 5;
  static constexpr float MAX_SECONDS_TO_REQUEST_WHEN_REQUEST_FAILED = 15;

  void Request(Services::AdsService& service, const std::string& unitId);
  bool IsRewardedVideoReady() const;
  // Shows the video for this flow; false (and nothing of the flow runs) when none could be shown.
  bool ShowRewardedAd(RewardedShow show);
  void DoUpdate(float deltaTime);

  // The wait before reloading after this many failed loads in a row: 5.1 s, 10.1 s, then 15 s.
  static float BackOff(int failedTimes);

  // Run whenever a video finished loading.
  std::function<void()> OnRewardedVideoReady;

 private:
  void ScheduleRetry();

  std::shared_ptr<AdMailbox> mailbox_ = std::make_shared<AdMailbox>();
  std::vector<std::unique_ptr<AdnetRewardAds>> CurMobileAds;
  FrameTimers timers_;
  std::optional<RewardedShow> showing_;  // the flow whose video is on screen
  std::function<void()> successDue_;     // the earned reward, run one frame after it was seen
  bool successWaitsAFrame_ = false;
  bool IsOnFailedVideoLoaded = false;
  bool IsDoneRequest = false;
};
