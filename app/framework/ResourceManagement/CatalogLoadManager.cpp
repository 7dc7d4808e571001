/*
 * Serves assets by id from two static maps of load handles, one for loads under way and one for
 * completed loads. A request tries the completed map, then joins a running load, and only then
 * starts a new one. The late update drops loading entries that already have a completed twin, and
 * unloading releases the handles of both maps.
 */
#include "app/framework/ResourceManagement/CatalogLoadManager.h"

#include "platform/engine/Log.h"

using Engine::Assets;
using Engine::LoadHandle;

namespace {

void KeepOnce(std::map<std::string, LoadHandle>& loaded, const std::string& id, const LoadHandle& handle) {
  loaded.emplace(id, handle);  // the first completed handle of an id stays
}

}  // namespace

Tasks::Task<std::shared_ptr<Engine::Asset>> CatalogLoadManager::GetAsync(AssetAddress assetRef) {
  const std::string id = assetRef.AssetGUID();
  if (auto it = _loadedAssets.find(id); it != _loadedAssets.end()) {
    if (it->second.IsValid()) co_return it->second.Result();
    // A handle that is no longer valid is forgotten here, so the request falls through and loads
    // the asset again.
    _loadedAssets.erase(it);
  }
  if (auto it = _loadingAssets.find(id); it != _loadingAssets.end()) {
    LoadHandle handle = it->second;
    if (!handle.IsValid()) {
      _loadingAssets.erase(it);
    } else if (handle.IsDone()) {
      _loadingAssets.erase(it);
      KeepOnce(_loadedAssets, id, handle);
      co_return co_await handle.Completion();
    } else {
      // The maps may change during this wait, so what follows uses the copied handle and the id,
      // not the iterator.
      auto result = co_await handle.Completion();
      KeepOnce(_loadedAssets, id, handle);
      co_return result;
    }
  }
  LoadHandle handle = Assets::LoadAsync(id);
  // Stored before the wait, so a second request for the same id arriving meanwhile finds this
  // handle and does not start another load.
  _loadingAssets[id] = handle;
  auto result = co_await handle.Completion();
  KeepOnce(_loadedAssets, id, handle);
  co_return result;
}

std::shared_ptr<Engine::Asset> CatalogLoadManager::GetSync(const AssetAddress& assetRef) {
  const std::string id = assetRef.AssetGUID();
  if (auto it = _loadedAssets.find(id); it != _loadedAssets.end()) {
    if (it->second.IsValid()) return it->second.Result();
    _loadedAssets.erase(it);
  }
  LoadHandle handle;
  if (auto it = _loadingAssets.find(id); it != _loadingAssets.end() && it->second.IsValid()) {
    handle = it->second;
  } else {
    if (it != _loadingAssets.end()) _loadingAssets.erase(it);
    handle = Assets::LoadAsync(id);
  }
  Assets::WaitForCompletion(handle);
  KeepOnce(_loadedAssets, id, handle);
  auto completion = handle.Completion();
  // Rethrows the load's own error, so a blocking caller sees a failure as an exception just as an
  // awaiting caller does.
  if (completion.Status() == Tasks::TaskStatus::Faulted) std::rethrow_exception(completion.Error());
  return handle.Result();
}

Engine::GameObject& CatalogLoadManager::InstantiateSync(const AssetAddress& assetRef) {
  auto tmpl = GetAssetSync<Engine::Template>(assetRef);
  if (!tmpl) throw std::runtime_error("not a template: " + assetRef.address);
  return Engine::World::Current().Instantiate(tmpl);
}

Tasks::Task<> CatalogLoadManager::UnloadAsyncAllCatalog() {
  auto loading = _loadingAssets;  // loads may finish (and touch the maps) while awaited
  for (auto& [id, handle] : loading) {
    if (handle.IsValid() && !handle.IsDone()) {
      try {
        co_await handle.Completion();
      } catch (...) {
        // A failed load is released like any other.
      }
    }
    Assets::Release(handle);
  }
  _loadingAssets.clear();
  for (auto& [id, handle] : _loadedAssets) Assets::Release(handle);
  _loadedAssets.clear();
  Engine::Log::Info("UnloadAsyncAllCatalog Done");
}

void CatalogLoadManager::OnLateUpdate() {
  for (auto it = _loadingAssets.begin(); it != _loadingAssets.end();) {
    // Erasing yields the next entry, which keeps the loop valid; a load without a completed entry
    // stays, so later requests can still join it.
    it = _loadedAssets.count(it->first) ? _loadingAssets.erase(it) : std::next(it);
  }
}

void CatalogLoadManager::OnDestroy() {
  try {
    for (auto& [id, handle] : _loadingAssets) Assets::Release(handle);
    for (auto& [id, handle] : _loadedAssets) Assets::Release(handle);
    _loadingAssets.clear();
    _loadedAssets.clear();
    // Comes after both maps are released and emptied, when the cache itself no longer holds
    // handles to the assets.
    Assets::UnloadUnused();
  } catch (...) {
    // The end of the run: nothing left to tell.
  }
}
