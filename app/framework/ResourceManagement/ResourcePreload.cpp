/*
 * Queues a routine that awaits each configured address through the shared cache. The answers are
 * dropped, because the cache keeps the handles for later requests.
 */
#include "app/framework/ResourceManagement/ResourcePreload.h"

#include "app/framework/LoadingScene.h"
#include "app/framework/ResourceManagement/CatalogLoadManager.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Log.h"
#include "platform/engine/Sprite.h"
#include "platform/tasks/Scheduler.h"

void ResourcePreload::OnCreate() { LoadingScene::AddTask(Preload()); }

Tasks::Task<> ResourcePreload::Preload() {
  // The routine is suspended at every load, so it walks a copy; changes to the public list
  // meanwhile cannot invalidate the loop.
  const auto rows = Configs;
  for (const auto& row : rows) {
    for (const auto& address : row.AssetsPreload) {
      // The kind only picks the type the answer is cast to after loading, so a mismatched kind
      // still fills the cache; None loads nothing.
      switch (row.Type) {
        case TypeAddress::AudioClip:
          co_await CatalogLoadManager::GetAssetAsync<Engine::AudioClip>(address);
          break;
        case TypeAddress::Sprite:
          co_await CatalogLoadManager::GetAssetAsync<Engine::Sprite>(address);
          break;
        case TypeAddress::SceneObject:
          co_await CatalogLoadManager::GetAssetAsync<Engine::Template>(address);
          break;
        case TypeAddress::AssetScriptable:
        case TypeAddress::Font:
        case TypeAddress::TextFontAsset:
          co_await CatalogLoadManager::GetAssetAsync<Engine::Asset>(address);
          break;
        case TypeAddress::None:
          break;
      }
    }
  }
  co_await Tasks::EndOfFrame();
  Engine::Log::Info("PreloadTask Done");
}
