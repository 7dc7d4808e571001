#include "platform/services/AdsService.h"

#include <chrono>
#include <mutex>
#include <random>

#include "platform/engine/Log.h"
#include "platform/services/Redact.h"
#include "platform/services/Worker.h"

namespace Services {

using Clock = std::chrono::steady_clock;

struct AdsService::Core {
  explicit Core(AdsSettings s) : settings(std::move(s)) {}
  const AdsSettings settings;
  BreakPresenter presenter;  // main thread only
  std::mutex mutex;          // guards the two below
  int loads = 0;
  std::mt19937 random{std::random_device{}()};
  Worker worker;  // last: it stops before the rest goes away

  // Whether the next load finds an ad, by the fill and fail-every-Nth settings.
  bool NextLoadFills() {
    std::lock_guard lock(mutex);
    ++loads;
    if (settings.failEveryNth > 0 && loads % settings.failEveryNth == 0) return false;
    return static_cast<int>(random() % 100) < settings.fillPercent;
  }
};

struct LocalAd::State {
  State(AdFormat f, std::string unit, AdCallbacks c) : format(f), unitId(std::move(unit)), callbacks(std::move(c)) {}
  const AdFormat format;
  const std::string unitId;
  mutable std::mutex mutex;  // guards everything below
  AdCallbacks callbacks;
  int generation = 0;  // a newer load or a destroy makes older results stale
  bool loaded = false;
  Clock::time_point loadedAt;

  // The callback to run now for a result of the given generation (none when stale).
  template <class F>
  F Take(F AdCallbacks::*member, int forGeneration) {
    std::lock_guard lock(mutex);
    if (forGeneration != generation) return {};
    return callbacks.*member;
  }
};

AdsService::AdsService(AdsSettings settings) : core_(std::make_shared<Core>(std::move(settings))) {}
AdsService::~AdsService() = default;

const AdsSettings& AdsService::Settings() const { return core_->settings; }

void AdsService::Start(std::function<void(std::vector<AdapterState>)> done) {
  core_->worker.After(0, [done = std::move(done)] { done({{"local stand-in", true}}); });
}

void AdsService::SetBreakPresenter(BreakPresenter presenter) { core_->presenter = std::move(presenter); }

std::shared_ptr<LocalAd> AdsService::CreateAd(AdFormat format, std::string unitId, AdCallbacks callbacks) {
  return std::make_shared<LocalAd>(core_,
                                   std::make_shared<LocalAd::State>(format, std::move(unitId), std::move(callbacks)));
}

namespace {

// The reward (only for a rewarded break that ran to its end), then the close.
void EndBreak(Worker& worker, const std::shared_ptr<LocalAd::State>& state, int generation, bool ranToEnd,
              double delay) {
  worker.After(delay, [state, generation, reward = ranToEnd && state->format == AdFormat::Rewarded] {
    if (reward) {
      if (auto earned = state->Take(&AdCallbacks::earnedReward, generation)) earned();
    }
    if (auto closed = state->Take(&AdCallbacks::closed, generation)) closed();
  });
}

}  // namespace

LocalAd::LocalAd(std::shared_ptr<AdsService::Core> core, std::shared_ptr<State> state)
    : core_(std::move(core)), state_(std::move(state)) {}

LocalAd::~LocalAd() { Destroy(); }

void LocalAd::Load() {
  int generation = 0;
  {
    std::lock_guard lock(state_->mutex);
    generation = ++state_->generation;
    state_->loaded = false;
  }
  const bool fills = !state_->unitId.empty() && core_->NextLoadFills();
  const std::string why = state_->unitId.empty() ? "no ad unit identifier in " + std::string(ServiceSettings::kFileName)
                                                 : "no fill (local stand-in, by setting)";
  Engine::Log::Info("ads: loading unit " + Redacted(state_->unitId));
  core_->worker.After(core_->settings.loadSeconds, [state = state_, generation, fills, why] {
    if (!fills) {
      if (auto failed = state->Take(&AdCallbacks::failedToLoad, generation)) failed(why);
      return;
    }
    {
      std::lock_guard lock(state->mutex);
      if (generation != state->generation) return;
      state->loaded = true;
      state->loadedAt = Clock::now();
    }
    if (auto loaded = state->Take(&AdCallbacks::loaded, generation)) loaded();
  });
}

bool LocalAd::IsLoaded() const {
  std::lock_guard lock(state_->mutex);
  const std::chrono::duration<double> age = Clock::now() - state_->loadedAt;
  return state_->loaded && age.count() < core_->settings.expireSeconds;
}

bool LocalAd::Show() {
  if (!IsLoaded()) return false;
  int generation = 0;
  {
    std::lock_guard lock(state_->mutex);
    state_->loaded = false;
    generation = state_->generation;
  }
  auto& worker = core_->worker;
  worker.After(0, [state = state_, generation] {
    if (auto opening = state->Take(&AdCallbacks::opening, generation)) opening();
  });
  if (!core_->presenter) {
    // Nothing to draw on: the break runs its length unseen.
    EndBreak(worker, state_, generation, true, core_->settings.breakSeconds);
    return true;
  }
  // The break screen may outlive the service; its close then reaches no one.
  std::weak_ptr<AdsService::Core> weakCore = core_;
  core_->presenter(state_->format, [weakCore, state = state_, generation](bool ranToEnd) {
    if (auto core = weakCore.lock()) EndBreak(core->worker, state, generation, ranToEnd, 0);
  });
  return true;
}

void LocalAd::Destroy() {
  std::lock_guard lock(state_->mutex);
  ++state_->generation;
  state_->loaded = false;
  state_->callbacks = {};
}

}  // namespace Services
