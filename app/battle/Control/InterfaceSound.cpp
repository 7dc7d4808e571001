#include "app/battle/Control/InterfaceSound.h"

#include "app/framework/ResourceManagement/CatalogLoadManager.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace InterfaceSound {

void Play(const std::string& address) {
  auto clip = Engine::Assets::Knows(address) ? CatalogLoadManager::GetAssetSync<Engine::AudioClip>(address) : nullptr;
  if (!clip) {
    Engine::Log::Error("The interface sound " + address + " cannot be loaded");
    return;
  }
  // One source per scene: it goes with the scene's world.
  static Engine::Ref<Engine::AudioSource> source;
  if (!source) source = &Engine::World::Current().CreateObject("InterfaceSound").AddComponent<Engine::AudioSource>();
  source->PlayOneShot(clip);
}

}  // namespace InterfaceSound
