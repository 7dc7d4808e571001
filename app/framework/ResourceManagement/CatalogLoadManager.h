#pragma once

#include <map>
#include <memory>
#include <string>

#include "app/framework/ResourceManagement/AssetAddress.h"
#include "platform/engine/Assets.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/tasks/Task.h"

// The front end's one loader of assets by address. One load handle per
// asset id in a cache shared by every caller; a request for an asset whose
// load is running waits for that same load. The scene switch empties the
// cache on every change of scene type. Answers are owned by the cache.
class CatalogLoadManager : public Engine::Component {
 public:
  template <class T>
  static Tasks::Task<std::shared_ptr<T>> GetAssetAsync(AssetAddress assetRef);
  template <class T>
  static std::shared_ptr<T> GetAssetSync(const AssetAddress& assetRef);
  // The template's component of type T (none when it has none).
  template <class T>
  static Tasks::Task<T*> GetSceneComponentAsync(AssetAddress assetRef);
  static Engine::GameObject& InstantiateSync(const AssetAddress& assetRef);
  static Tasks::Task<> UnloadAsyncAllCatalog();

  static std::size_t LoadingCount() { return _loadingAssets.size(); }
  static std::size_t LoadedCount() { return _loadedAssets.size(); }

 protected:
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  static Tasks::Task<std::shared_ptr<Engine::Asset>> GetAsync(AssetAddress assetRef);
  static std::shared_ptr<Engine::Asset> GetSync(const AssetAddress& assetRef);

  static inline std::map<std::string, Engine::LoadHandle> _loadingAssets;
  static inline std::map<std::string, Engine::LoadHandle> _loadedAssets;
};

template <class T>
Tasks::Task<std::shared_ptr<T>> CatalogLoadManager::GetAssetAsync(AssetAddress assetRef) {
  co_return std::dynamic_pointer_cast<T>(co_await GetAsync(std::move(assetRef)));
}

template <class T>
std::shared_ptr<T> CatalogLoadManager::GetAssetSync(const AssetAddress& assetRef) {
  return std::dynamic_pointer_cast<T>(GetSync(assetRef));
}

template <class T>
Tasks::Task<T*> CatalogLoadManager::GetSceneComponentAsync(AssetAddress assetRef) {
  auto asset = co_await GetAsync(std::move(assetRef));
  auto tmpl = std::dynamic_pointer_cast<Engine::Template>(asset);
  co_return tmpl ? tmpl->Prototype()->template GetComponent<T>() : nullptr;
}
