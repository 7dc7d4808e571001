/*
 * Registers the template that builds the managers object: the framework's own components first,
 * then whatever other layers queued through AddToManagers. Queued setups run in the order they
 * were added and can rely on the framework's managers being on the root.
 */
#include "app/framework/Managers.h"

#include <vector>

#include "app/framework/DataStore/AdDataManager.h"
#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/framework/DataStore/MapModeDataManager.h"
#include "app/framework/GameManager.h"
#include "platform/engine/Assets.h"

namespace {

// A function-local static is built at first use, so a setup can be queued at any point of
// start-up.
std::vector<ManagersSetup>& AddedSetups() {
  static std::vector<ManagersSetup> setups;
  return setups;
}

}  // namespace

void AddToManagers(ManagersSetup setup) { AddedSetups().push_back(std::move(setup)); }

void RegisterManagers() {
  Engine::Assets::RegisterTemplate(kManagersAddress, [](Engine::GameObject& root) {
    // GameManager first: the profile sizes its skill records by its catalogue.
    root.AddComponent<GameManager>().SetTables(MenuTables::Load(Engine::Assets::ResolveFile));
    root.AddComponent<CoreGameDataManager>();
    root.AddComponent<MapModeDataManager>();
    root.AddComponent<AdDataManager>();
    // The list is read when the builder runs, so a setup added after that misses this object.
    for (const ManagersSetup& setup : AddedSetups()) setup(root);
  });
}
