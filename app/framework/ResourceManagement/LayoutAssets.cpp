/*
 * Fetches a sprite from the shared cache, blocking until it is loaded. A load exception becomes a
 * warning and null; an asset of another type gives null without a warning.
 */
#include "app/framework/ResourceManagement/LayoutAssets.h"

#include "app/framework/ResourceManagement/CatalogLoadManager.h"
#include "platform/engine/Log.h"

std::shared_ptr<Engine::Sprite> LayoutSprite(const AssetAddress& address) {
  try {
    return CatalogLoadManager::GetAssetSync<Engine::Sprite>(address);
  } catch (const std::exception& e) {
    Engine::Log::Warning(std::string("Layout picture missing: ") + e.what());
    return nullptr;
  }
}
