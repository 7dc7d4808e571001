#include "app/battle/Sites/SiteSounds.h"

#include "app/framework/ResourceManagement/CatalogLoadManager.h"
#include "platform/engine/Log.h"

namespace {

std::shared_ptr<Engine::AudioClip> Clip(const std::string& address) {
  auto clip = CatalogLoadManager::GetAssetSync<Engine::AudioClip>(AssetAddress(address));
  if (!clip) Engine::Log::Warning(address + ": no such sound");
  return clip;
}

}  // namespace

void SiteSounds::OnCreate() {
  Singleton::OnCreate();
  if (IsRegisteredInstance()) source_ = &Object().AddComponent<Engine::AudioSource>();
}

void SiteSounds::PlayInterface(const std::string& address) {
  if (!InstanceExists() || !Instance()->source_) return;
  if (auto clip = Clip(address)) Instance()->source_->PlayOneShot(clip);
}

void SiteSounds::StartLoop(Engine::GameObject& holder, const std::string& address) {
  auto* source = holder.GetComponent<Engine::AudioSource>();
  if (!source) {
    source = &holder.AddComponent<Engine::AudioSource>();
    source->spatialBlend = 1;
    source->loop = true;
  }
  source->clip = Clip(address);
  if (source->clip) source->Play();
}

void SiteSounds::StopLoop(Engine::GameObject& holder) {
  if (auto* source = holder.GetComponent<Engine::AudioSource>()) source->Stop();
}
