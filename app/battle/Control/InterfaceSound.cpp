/*
 * Routes sounds to the audio manager when there is one. Kinds and announcer calls are dropped
 * silently without it, while a clip by address falls back to a source kept in a static.
 */
#include "app/battle/Control/InterfaceSound.h"

#include "app/battle/Audio/IngameAudioManager.h"
#include "app/framework/ResourceManagement/CatalogLoadManager.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace InterfaceSound {

void Play(UIAudioType type) {
  if (IngameAudioManager::InstanceExists()) IngameAudioManager::Instance()->PlaySoundUIByType(type);
}

void Announce(WorldAnnouceAudioType type) {
  if (IngameAudioManager::InstanceExists()) IngameAudioManager::Instance()->PlayWorldAnnouSoundByType(type);
}

void Play(const std::string& address) {
  // Asking Knows first keeps an unknown address away from the loader; it ends in the same logged
  // error as a failed load.
  auto clip = Engine::Assets::Knows(address) ? CatalogLoadManager::GetAssetSync<Engine::AudioClip>(address) : nullptr;
  if (!clip) {
    Engine::Log::Error("The interface sound " + address + " cannot be loaded");
    return;
  }
  if (IngameAudioManager::InstanceExists()) {
    IngameAudioManager::Instance()->PlayAnnouSound(clip);
    return;
  }
  // A scene without the battle's audio (a panel on its own) still sounds, from a source of its own.
  static Engine::Ref<Engine::AudioSource> source;
  // Made on first use and then reused, and made again if the reference has become empty.
  if (!source) source = &Engine::World::Current().CreateObject("InterfaceSound").AddComponent<Engine::AudioSource>();
  source->PlayOneShot(clip);
}

}  // namespace InterfaceSound
