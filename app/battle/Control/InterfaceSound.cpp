#include "app/battle/Control/InterfaceSound.h"

#include "app/battle/Audio/IngameAudioManager.h"
#include "app/framework/ResourceManagement/CatalogLoadManager.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Log.h"

namespace InterfaceSound {

void Play(UIAudioType type) {
  if (IngameAudioManager::InstanceExists()) IngameAudioManager::Instance()->PlaySoundUIByType(type);
}

void Announce(WorldAnnouceAudioType type) {
  if (IngameAudioManager::InstanceExists()) IngameAudioManager::Instance()->PlayWorldAnnouSoundByType(type);
}

void Play(const std::string& address) {
  if (!IngameAudioManager::InstanceExists()) return;
  auto clip = Engine::Assets::Knows(address) ? CatalogLoadManager::GetAssetSync<Engine::AudioClip>(address) : nullptr;
  if (!clip) {
    Engine::Log::Error("The interface sound " + address + " cannot be loaded");
    return;
  }
  IngameAudioManager::Instance()->PlayAnnouSound(clip);
}

}  // namespace InterfaceSound
