#pragma once

#include <memory>

#include "app/framework/Singleton.h"
#include "platform/services/AdsService.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/AttributionService.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/services/Settings.h"
#include "platform/services/StoreService.h"
#include "platform/services/UrlOpener.h"

// The local stand-ins of the outside services for the run, set up from the
// settings file in the data folder. First on the managers object: the
// service managers reach their services through it.
class LocalServices : public Singleton<LocalServices> {
 public:
  static Services::AdsService* Ads();
  static Services::AnalyticsService* Analytics();
  static Services::RemoteConfigService* RemoteConfig();
  static Services::AttributionService* Attribution();
  static Services::StoreService* Store();
  static const Services::UrlOpener* Opener();
  static const Services::ServiceSettings* Settings();
  // The stand-ins need no network: they are always reachable.
  static bool IsReachable() { return true; }

 protected:
  void OnCreate() override;

 private:
  Services::ServiceSettings settings_;
  std::unique_ptr<Services::AdsService> ads_;
  std::unique_ptr<Services::AnalyticsService> analytics_;
  std::unique_ptr<Services::RemoteConfigService> remoteConfig_;
  std::unique_ptr<Services::AttributionService> attribution_;
  std::unique_ptr<Services::StoreService> store_;
  std::unique_ptr<Services::UrlOpener> opener_;
};
