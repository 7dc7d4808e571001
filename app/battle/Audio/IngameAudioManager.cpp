/*
 * Plays a scene's sounds through two fixed sources, one for music and one for flat interface
 * sounds and calls, and through a pool of positional sources lent to holders. Requests by kind
 * look up a clip in Config, wait for it to load and then check whether they still count, since
 * things can change during the wait. Music compares a request number, a holder's sound the ticket
 * in its Dic3DAudio entry. An entry keeps its pooled source out until Release returns it, on
 * demand or from the per-frame sweep.
 */
#include "app/battle/Audio/IngameAudioManager.h"

#include "app/framework/ResourceManagement/CatalogLoadManager.h"
#include "platform/engine/Log.h"

using Engine::AudioBus;
using Engine::AudioClip;
using Engine::AudioSource;
using Engine::GameObject;

namespace {

constexpr const char* kPositionalSource = "audio/positional-source";

AudioSource& AddSource(GameObject& parent, const char* name, AudioBus bus) {
  GameObject& object = parent.GetWorld().CreateObject(name, &parent.GetTransform());
  auto& source = object.AddComponent<AudioSource>();
  source.bus = bus;
  return source;
}

}  // namespace

void IngameAudioManager::OnCreate() {
  Singleton<IngameAudioManager>::OnCreate();
  // An instance that is not the registered one stops here with its source and pool pointers null;
  // the methods that play through them test for that first.
  if (!IsRegisteredInstance()) return;
  WorldMainAudioSource = &AddSource(Object(), "Music", AudioBus::Music);
  WorldMainAudioSource->loop = true;
  InterfaceSource = &AddSource(Object(), "Interface", AudioBus::Sound);
  GameObject& pool = Object().GetWorld().CreateObject("Audio3DPool", &GetTransform());
  pool3D = &pool.AddComponent<Audio3DPool>();
  // Registered only while the address is unknown, so a later manager reuses the template.
  if (!Engine::Assets::Knows(kPositionalSource)) {
    Engine::Assets::RegisterTemplate(kPositionalSource, [](GameObject& root) {
      root.AddComponent<AudioSource>().spatialBlend = 1;  // heard where it stands
    });
  }
  auto source = CatalogLoadManager::GetAssetSync<Engine::Template>(kPositionalSource);
  pool3D->Init(source->Prototype()->GetComponent<AudioSource>(), 0, 0);
}

// Turns a failed load into a log line and a null clip, so callers test the clip instead of
// catching.
Tasks::Task<std::shared_ptr<AudioClip>> IngameAudioManager::Load(AssetAddress address) {
  try {
    co_return co_await CatalogLoadManager::GetAssetAsync<AudioClip>(address);
  } catch (const std::exception& e) {
    Engine::Log::Error("Sound " + address.address + " cannot be loaded: " + e.what());
  }
  co_return nullptr;
}

Tasks::Task<> IngameAudioManager::PlayMusicBackGroundByType(MusicBGType type) {
  if (type == MusicBGType::None || !WorldMainAudioSource) co_return;
  WorldMainAudioSource->Stop();
  // Counted up before the lookup, so even a kind without a clip cancels a load still under way. If
  // request 2 arrives while request 1 loads, the first wakes to 1 != 2 and leaves the source
  // alone.
  const std::uint64_t request = ++musicRequest_;
  const auto address = ClipOfKind(Config->arrayMusicBG, type);
  if (!address) co_return;
  auto clip = co_await Load(*address);
  if (!clip || request != musicRequest_) co_return;  // a later request took over meanwhile
  WorldMainAudioSource->clip = std::move(clip);
  WorldMainAudioSource->Play();
}

Tasks::Task<> IngameAudioManager::PlayFlat(std::optional<AssetAddress> address) {
  // At volume 0 the clip is not even loaded; PlayAnnouSound tests the volume again because it may
  // have been turned down during the load.
  if (!address || CurVolumeSound() <= 0) co_return;
  auto clip = co_await Load(*address);
  PlayAnnouSound(clip);
}

Tasks::Task<> IngameAudioManager::PlaySoundUIByType(UIAudioType type) {
  if (type == UIAudioType::None) return PlayFlat(std::nullopt);
  return PlayFlat(ClipOfKind(Config->arrayAudioUI, type));
}

Tasks::Task<> IngameAudioManager::PlayWorldAnnouSoundByType(WorldAnnouceAudioType type) {
  if (type == WorldAnnouceAudioType::None) return PlayFlat(std::nullopt);
  return PlayFlat(ClipOfKind(Config->arrayWorldAnnou, type));
}

void IngameAudioManager::PlayAnnouSound(const std::shared_ptr<AudioClip>& clip) {
  if (clip && InterfaceSource && CurVolumeSound() > 0) InterfaceSource->PlayOneShot(clip);
}

void IngameAudioManager::PlaySoundAtPoint(Engine::Vector3 position, const std::shared_ptr<AudioClip>& clip) {
  AudioSource::PlayClipAtPoint(clip, position);
}

const Ingame3DGeneralAudioConfig* IngameAudioManager::Get3DGeneralAudio(Ingame3DGeneralSoundType type) const {
  for (const Ingame3DGeneralAudioConfig& row : Config->arrayGeneral3DAudioIngame)
    if (row.Type == type) return &row;
  return nullptr;
}

Tasks::Task<> IngameAudioManager::PlayRead3DSound(const GameObject& holder, Engine::Vector3 position,
                                                  Ingame3DGeneralSoundType type) {
  if (!pool3D || Dic3DAudio.contains(&holder)) co_return;  // one sound per holder
  const Ingame3DGeneralAudioConfig* row = Get3DGeneralAudio(type);
  if (!row || row->Audio.IsEmpty()) co_return;
  // The holder owns its source from now on, so a despawn during the load finds it.
  AudioSource* source = pool3D->Spawn(position);
  const std::uint64_t ticket = ++nextTicket_;
  Dic3DAudio[&holder] = HolderSound{&holder, source, ticket};
  const bool loop = row->IsLoop;
  auto clip = co_await Load(row->Audio);
  auto entry = Dic3DAudio.find(&holder);
  // A holder despawned and played again while its first clip loads has, say, ticket 2 under the
  // same key, so the first request with ticket 1 stops here. Its source went back in Release and
  // must not be touched.
  if (entry == Dic3DAudio.end() || entry->second.ticket != ticket) co_return;  // despawned while loading
  const GameObject* still = entry->second.holder.Get();
  if (!clip || !still || !still->ActiveInHierarchy()) {
    // Frees the entry after a failed load too, so the holder can ask again.
    Release(entry);
    co_return;
  }
  source->clip = std::move(clip);
  source->loop = loop;
  source->Play();
}

void IngameAudioManager::DespawnAudioSource(const GameObject& holder) {
  if (auto entry = Dic3DAudio.find(&holder); entry != Dic3DAudio.end()) Release(entry);
}

void IngameAudioManager::Release(std::map<const GameObject*, HolderSound>::iterator entry) {
  // Read out first, because erasing ends the entry's life.
  AudioSource* source = entry->second.source;
  Dic3DAudio.erase(entry);
  source->Stop();
  pool3D->DesSpawn(source, true);
}

void IngameAudioManager::OnUpdate() {
  // A holder that went away (or was hidden back into its pool) without a word takes its sound along.
  for (auto entry = Dic3DAudio.begin(); entry != Dic3DAudio.end();) {
    const GameObject* holder = entry->second.holder.Get();
    // Taken before Release erases the entry; a std::map keeps its other iterators valid.
    auto next = std::next(entry);
    if (!holder || !holder->ActiveInHierarchy()) Release(entry);
    entry = next;
  }
}

void IngameAudioManager::OnDestroy() {
  Dic3DAudio.clear();  // the sources go with this object and stop as they go
  Singleton<IngameAudioManager>::OnDestroy();
}
