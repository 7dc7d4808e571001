/*
 * Connects the services to the framework, which reaches them through registered functions and
 * tables. RegisterServices adds the manager components, registers the popups, installs the ad and
 * store flows, and sets the hooks for match reports and the forced update. These hooks look their
 * manager up at each call, so they can be set before any manager exists.
 */
#include "app/services/Services.h"

#include "app/framework/ForceUpdateCheck.h"
#include "app/framework/Managers.h"
#include "app/framework/MatchReports.h"
#include "app/framework/Popup/PopupRows.h"
#include "app/services/AdFlowsBridge.h"
#include "app/services/AdManager.h"
#include "app/services/AnalyticManager.h"
#include "app/services/AttribAnalytics.h"
#include "app/services/LocalServices.h"
#include "app/services/RemoteConfigManager.h"
#include "app/services/ServicePopups.h"
#include "app/services/ServicePreviews.h"
#include "app/services/StoreFlowsBridge.h"
#include "platform/engine/Application.h"

void RegisterServices() {
  // A function-local static is initialised once, so the whole block runs on the first call and is
  // passed over later.
  static const bool registered = [] {
    AddToManagers([](Engine::GameObject& root) {
      root.AddComponent<LocalServices>();  // first: the others reach their services through it
      root.AddComponent<AnalyticManager>();
      root.AddComponent<RemoteConfigManager>();
      root.AddComponent<AdManager>();
      root.AddComponent<AttribAnalytics>();
    });
    RegisterServicePopups();
    AddPopupRows(PopupScene::Menu, ServicePopupRows());
    AddPopupRows(PopupScene::Battle, ServicePopupRows());
    InstallAdManagerFlows();
    InstallLocalStoreFlows();
    MatchReports::Start = [](int level, int stamina, const MatchSkills& skills) {
      if (AnalyticManager::InstanceExists()) AnalyticManager::Instance()->MatchStart(level, stamina, skills);
    };
    MatchReports::End = [](const MatchEndReport& r) {
      if (AnalyticManager::InstanceExists())
        AnalyticManager::Instance()->MatchEnd(r.Level, r.Stamina, r.PlayTime, r.Result, r.CoinReward, r.Golddigamount,
                                              r.Skills);
    };
    SetForceUpdateCheck([] {
      // Without a RemoteConfigManager the answer is false, so no update is forced.
      return RemoteConfigManager::InstanceExists() &&
             RemoteConfigManager::Instance()->listVersion.CheckForceUpdate(Engine::Application::Version());
    });
    RegisterServicePreviews();
    return true;
  }();
  (void)registered;
}
