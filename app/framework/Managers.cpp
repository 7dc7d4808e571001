#include "app/framework/Managers.h"

#include "app/framework/DataStore/AdDataManager.h"
#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/framework/DataStore/MapModeDataManager.h"
#include "app/framework/GameManager.h"
#include "app/services/AnalyticManager.h"
#include "platform/engine/Assets.h"

void RegisterManagers() {
  Engine::Assets::RegisterTemplate(kManagersAddress, [](Engine::GameObject& root) {
    // GameManager first: the profile sizes its skill records by its catalogue.
    root.AddComponent<GameManager>().SetTables(MenuTables::Load(Engine::Assets::ResolveFile));
    root.AddComponent<CoreGameDataManager>();
    root.AddComponent<MapModeDataManager>();
    root.AddComponent<AdDataManager>();
    root.AddComponent<AnalyticManager>();
  });
}
