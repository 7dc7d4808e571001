#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/Settings.h"

namespace Services {

enum class AdFormat { Interstitial, Rewarded };

// What an ad reports. Every callback arrives on the ads service's own thread,
// as a real ads service's do: receivers only record what happened.
struct AdCallbacks {
  std::function<void()> loaded;
  std::function<void(const std::string& message)> failedToLoad;
  std::function<void()> opening;
  std::function<void()> earnedReward;
  std::function<void()> closed;
};

// Opens the break screen on the main thread; finish(ranToEnd) once it closes.
using BreakPresenter = std::function<void(AdFormat, std::function<void(bool ranToEnd)> finish)>;

struct AdapterState {
  std::string name;
  bool ready = false;
};

class LocalAd;

// The local ads stand-in: loads succeed or fail by setting, and showing an ad
// opens a short break screen that says it is a local stand-in.
class AdsService {
 public:
  explicit AdsService(AdsSettings settings);
  ~AdsService();

  // done(adapters) arrives on the service's thread.
  void Start(std::function<void(std::vector<AdapterState>)> done);
  std::shared_ptr<LocalAd> CreateAd(AdFormat format, std::string unitId, AdCallbacks callbacks);
  void SetBreakPresenter(BreakPresenter presenter);
  const AdsSettings& Settings() const;

  struct Core;

 private:
  std::shared_ptr<Core> core_;
};

// One ad object of one unit, as the ads service hands them out.
class LocalAd {
 public:
  struct State;
  LocalAd(std::shared_ptr<AdsService::Core> core, std::shared_ptr<State> state);
  ~LocalAd();

  void Load();
  // A loaded ad that has not gone stale.
  bool IsLoaded() const;
  // Opens the break screen; false when nothing is loaded.
  bool Show();
  // No callback arrives after this.
  void Destroy();

 private:
  std::shared_ptr<AdsService::Core> core_;
  std::shared_ptr<State> state_;
};

}  // namespace Services
