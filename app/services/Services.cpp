#include "app/services/Services.h"

#include "app/framework/Managers.h"
#include "app/services/AnalyticManager.h"

void RegisterServices() {
  static const bool registered = [] {
    AddToManagers([](Engine::GameObject& root) { root.AddComponent<AnalyticManager>(); });
    return true;
  }();
  (void)registered;
}
