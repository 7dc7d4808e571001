#include "app/services/Services.h"

#include "app/framework/Managers.h"
#include "app/framework/Popup/PopupRows.h"
#include "app/services/AdFlowsBridge.h"
#include "app/services/AdManager.h"
#include "app/services/AnalyticManager.h"
#include "app/services/AttribAnalytics.h"
#include "app/services/LocalServices.h"
#include "app/services/RemoteConfigManager.h"
#include "app/services/ServicePopups.h"
#include "app/services/ServicePreviews.h"

void RegisterServices() {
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
    RegisterServicePreviews();
    return true;
  }();
  (void)registered;
}
