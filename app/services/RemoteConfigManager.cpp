/*
 * Brings up remote configuration and analytics on the first frame and holds actions back until the
 * fetched values are in. OnFirstFrame starts StartUp, which checks the dependencies, starts
 * analytics and awaits Fetch; a successful status leads on to ReadValues, which fills Ram and
 * listVersion and runs the queued actions. IsDoneFetch tells that the fetch ended in success or
 * failure, while valuesRead_ tells that the values were accepted, and only the latter releases
 * actions.
 */
#include "app/services/RemoteConfigManager.h"

#include <cstdint>

#include "app/services/AnalyticManager.h"
#include "app/services/LocalServices.h"
#include "platform/engine/Log.h"

using Engine::Log;

void RemoteConfigManager::OnFirstFrame() { StartUp(); }

Tasks::Task<void> RemoteConfigManager::StartUp() {
  auto* config = LocalServices::RemoteConfig();
  if (!config) co_return;
  const auto status = co_await config->CheckDependencies();
  if (status == Services::DependencyStatus::Available) {
    Log::Info("InitRemoteConfig");
    IsDoneFetch = false;
    config->SetDefaults({{RAM_PARAMETER, kDefaultRam}});
    Log::Info("Init default remote config sucess");
  } else {
    Log::Error(std::string("Could not resolve all service dependencies: ") + Services::ToString(status));
    co_return;
  }
  // Analytics starts only once the dependencies are available, and before the fetch, so a slow or
  // failed fetch does not hold back the open-game event.
  if (AnalyticManager::InstanceExists()) {
    AnalyticManager::Instance()->Initialization();
    AnalyticManager::Instance()->LogOpenGame();
  }
  co_await Fetch(*config);
}

Tasks::Task<void> RemoteConfigManager::Fetch(Services::RemoteConfigService& config) {
  Log::Info("start fetching remote config");
  isFetchSuccess = LocalServices::IsReachable();
  isFetching = true;
  co_await config.FetchAndActivate();
  isFetching = false;
  const auto& info = config.Info();
  switch (info.lastStatus) {
    case Services::FetchStatus::Failure:
      Log::Error(std::string("Failure ") + Services::ToString(info.failure));
      if (info.failure == Services::FetchFailure::Throttled) {
        Log::Error("Fetch throttled until " + std::to_string(info.throttledEndTime));
      }
      IsDoneFetch = true;
      co_return;
    case Services::FetchStatus::Pending:
      // Not fetched yet: nothing to read, and the fetch is not done.
      Log::Info("remoteconfig pending....");
      co_return;
    case Services::FetchStatus::Success:
      Log::Info("Remote data loaded and ready (last fetch time " + std::to_string(info.lastFetchTime) + ").");
      IsDoneFetch = true;
      ReadValues(config);
      co_return;
  }
}

void RemoteConfigManager::ReadValues(const Services::RemoteConfigService& config) {
  const auto ram = config.GetInt64(RAM_PARAMETER);
  // A missing, negative or too large value ends the reading here: 2147483648 is one past INT32_MAX
  // and would not survive the cast to int below. The version list is then untouched and the
  // actions stay queued.
  if (!ram || *ram < 0 || *ram > INT32_MAX) {
    Log::Error(std::string("remote configuration: \"RAM\" is not a whole number of MB in range; keeping ") +
               std::to_string(Ram));
    return;
  }
  Ram = static_cast<int>(*ram);
  const std::string versions = config.GetString(LISTVERSION);
  if (!versions.empty()) {
    const auto list = ListGameVersion::Parse(versions);
    if (!list) {
      Log::Error("remote configuration: \"Listversions\" is malformed; the version list stays as it was");
      return;
    }
    listVersion = *list;
  }
  isFetchSuccess = true;
  // Set before the actions run, so an action that calls OnRunWithRemoteConfig itself is served at
  // once and does not grow the vector being walked.
  valuesRead_ = true;
  Log::Info("remoteconfig succes");
  for (auto& action : OnCallWhenFinishFetch) action();
  OnCallWhenFinishFetch.clear();
}

void RemoteConfigManager::OnRunWithRemoteConfig(std::function<void()> action) {
  if (!action) return;
  if (valuesRead_) {
    action();
  } else {
    OnCallWhenFinishFetch.push_back(std::move(action));
  }
}

void RemoteConfigManager::GoToStore() {
  if (const auto* opener = LocalServices::Opener()) opener->OpenNamed("store");
}
