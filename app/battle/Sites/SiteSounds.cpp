#include "app/battle/Sites/SiteSounds.h"

#include "app/framework/ResourceManagement/CatalogLoadManager.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Log.h"

namespace SiteSounds {

void StartLoop(Engine::GameObject& holder, const std::string& address) {
  auto* source = holder.GetComponent<Engine::AudioSource>();
  if (!source) {
    source = &holder.AddComponent<Engine::AudioSource>();
    source->spatialBlend = 1;
    source->loop = true;
  }
  source->clip = CatalogLoadManager::GetAssetSync<Engine::AudioClip>(address);
  if (!source->clip) {
    Engine::Log::Error("The sound " + address + " cannot be loaded");
    return;
  }
  source->Play();
}

void StopLoop(Engine::GameObject& holder) {
  if (auto* source = holder.GetComponent<Engine::AudioSource>()) source->Stop();
}

}  // namespace SiteSounds
