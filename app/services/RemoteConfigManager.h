#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/framework/Singleton.h"
#include "app/services/ListGameVersion.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/tasks/Task.h"

// Starts the outside services at launch: the dependency check, the remote
// configuration ("RAM", "Listversions") and then analytics.
class RemoteConfigManager : public Singleton<RemoteConfigManager> {
 public:
  static constexpr const char* LISTVERSION = "Listversions";
  static constexpr const char* RAM_PARAMETER = "RAM";
  static constexpr int kDefaultRam = 200;

  bool IsDoneFetch = false;
  bool isFetchSuccess = false;
  bool isFetching = false;
  ListGameVersion listVersion;
  int Ram = kDefaultRam;

  // Runs now when the values were read, else once they are.
  void OnRunWithRemoteConfig(std::function<void()> action);
  // Opens the game's store page (the forced update's button).
  static void GoToStore();

  // The start-up of the first frame; its task ends once the fetch is done.
  Tasks::Task<void> StartUp();

 protected:
  void OnFirstFrame() override;

 private:
  Tasks::Task<void> Fetch(Services::RemoteConfigService& config);
  void ReadValues(const Services::RemoteConfigService& config);

  std::vector<std::function<void()>> OnCallWhenFinishFetch;
  bool valuesRead_ = false;
};
