/*
 * Plays a clip after a blocking load through the shared cache. The source is checked first, so
 * without one nothing is loaded; an asset that is not a clip is skipped silently.
 */
#include "app/framework/ResourceManagement/PlayClip.h"

#include <exception>
#include <string>

#include "app/framework/ResourceManagement/CatalogLoadManager.h"
#include "platform/engine/Log.h"

void PlayClipOn(Engine::AudioSource* source, const char* clip, const char* what) {
  if (!source) return;
  try {
    if (auto sound = CatalogLoadManager::GetAssetSync<Engine::AudioClip>(clip)) source->PlayOneShot(sound);
  } catch (const std::exception& e) {
    Engine::Log::Warning(std::string(what) + " sound missing: " + e.what());
  }
}
