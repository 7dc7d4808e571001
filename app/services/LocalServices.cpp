/*
 * Builds the run's services from one settings file and hands them out through static accessors.
 * Those accessors return null while no LocalServices instance exists, so callers test the pointer.
 */
#include "app/services/LocalServices.h"

#include <SDL.h>

#include <cstring>

#include "app/services/AdBreakScreen.h"
#include "app/services/StoreConfirmation.h"
#include "platform/engine/Application.h"

namespace {
// The dummy video driver is the headless run's: links are only logged there.
bool Headless() {
  const char* driver = SDL_GetCurrentVideoDriver();
  // No current driver, as when video was never started, also counts as headless.
  return !driver || std::strcmp(driver, "dummy") == 0;
}
}  // namespace

void LocalServices::OnCreate() {
  Singleton::OnCreate();
  // A duplicate stops here, so it loads no settings and opens no second set of services.
  if (!IsRegisteredInstance()) return;
  const std::string folder = Engine::Application::PersistentDataPath();
  // Loaded first because the ads, store and link services below are built from these values.
  settings_ = Services::ServiceSettings::Load(folder);
  ads_ = std::make_unique<Services::AdsService>(settings_.ads);
  ads_->SetBreakPresenter(ShowAdBreakScreen);
  analytics_ = std::make_unique<Services::AnalyticsService>(folder + "/" + Services::AnalyticsService::kFileName);
  remoteConfig_ =
      std::make_unique<Services::RemoteConfigService>(folder + "/" + Services::RemoteConfigService::kFileName);
  attribution_ = std::make_unique<Services::AttributionService>(folder + "/" + Services::AttributionService::kFileName);
  store_ = std::make_unique<Services::StoreService>(settings_.store.purchaseFails);
  store_->SetConfirmationPresenter(ShowStoreConfirmation);
  opener_ = std::make_unique<Services::UrlOpener>(settings_.links, Headless());
}

// Each accessor lends a raw pointer; the instance keeps ownership, so the pointer must not outlive
// it.
#define FORTLINE_SERVICE(Type, Name, member) \
  Type* LocalServices::Name() { return InstanceExists() ? Instance()->member.get() : nullptr; }
FORTLINE_SERVICE(Services::AdsService, Ads, ads_)
FORTLINE_SERVICE(Services::AnalyticsService, Analytics, analytics_)
FORTLINE_SERVICE(Services::RemoteConfigService, RemoteConfig, remoteConfig_)
FORTLINE_SERVICE(Services::AttributionService, Attribution, attribution_)
FORTLINE_SERVICE(Services::StoreService, Store, store_)
FORTLINE_SERVICE(const Services::UrlOpener, Opener, opener_)
#undef FORTLINE_SERVICE

const Services::ServiceSettings* LocalServices::Settings() {
  return InstanceExists() ? &Instance()->settings_ : nullptr;
}
