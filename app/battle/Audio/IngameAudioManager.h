#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "app/battle/Audio/SoundConfig.h"
#include "app/framework/ScriptObjectPool.h"
#include "app/framework/Singleton.h"
#include "platform/engine/Audio.h"
#include "platform/tasks/Task.h"

// Positional sources for the holders' sounds, reused.
class Audio3DPool : public ScriptObjectPool<Engine::AudioSource> {};

// The sound player of a scene: the music by kind, interface sounds and announcer calls by kind,
// one-shots at world points, and sounds that belong to a holder (a build site's building noise,
// a burning construction) and end with it. The two volumes are the engine's bus volumes, kept in
// the preferences, so they hold across scenes and restarts; the music bus carries only the music,
// so muting it leaves the interface heard.
class IngameAudioManager : public Singleton<IngameAudioManager> {
 public:
  const SoundConfig* Config = &SoundConfig::Game();

  Tasks::Task<> PlayMusicBackGroundByType(MusicBGType type);
  Tasks::Task<> PlaySoundUIByType(UIAudioType type);
  Tasks::Task<> PlayWorldAnnouSoundByType(WorldAnnouceAudioType type);
  // A clip the caller holds, flat, on the sound bus.
  void PlayAnnouSound(const std::shared_ptr<Engine::AudioClip>& clip);
  // A clip at a world point (plays even at volume 0, silently).
  void PlaySoundAtPoint(Engine::Vector3 position, const std::shared_ptr<Engine::AudioClip>& clip);

  // One sound per holder at a point, looping when its row says so, until DespawnAudioSource or
  // until the holder is gone or hidden, whichever comes first; also while its clip still loads.
  Tasks::Task<> PlayRead3DSound(const Engine::GameObject& holder, Engine::Vector3 position,
                                Ingame3DGeneralSoundType type);
  void DespawnAudioSource(const Engine::GameObject& holder);
  bool HasHolderSound(const Engine::GameObject& holder) const { return Dic3DAudio.contains(&holder); }
  int HolderSoundCount() const { return static_cast<int>(Dic3DAudio.size()); }
  const Ingame3DGeneralAudioConfig* Get3DGeneralAudio(Ingame3DGeneralSoundType type) const;

  static float CurVolumeMusic() { return Engine::Audio::Volume(Engine::AudioBus::Music); }
  static float CurVolumeSound() { return Engine::Audio::Volume(Engine::AudioBus::Sound); }
  void ChangeVolumMusic(float volume) { Engine::Audio::SetVolume(Engine::AudioBus::Music, volume); }
  void ChangeVolumSound(float volume) { Engine::Audio::SetVolume(Engine::AudioBus::Sound, volume); }

  // The music's source (for inspection: what plays, how loud).
  const Engine::AudioSource& MusicSource() const { return *WorldMainAudioSource; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  struct HolderSound {
    Engine::Ref<const Engine::GameObject> holder;
    Engine::AudioSource* source;
    std::uint64_t ticket;  // which request owns the entry while its clip loads
  };
  Tasks::Task<std::shared_ptr<Engine::AudioClip>> Load(AssetAddress address);
  Tasks::Task<> PlayFlat(std::optional<AssetAddress> address);
  void Release(std::map<const Engine::GameObject*, HolderSound>::iterator entry);

  Engine::AudioSource* WorldMainAudioSource = nullptr;  // the music, looping on the music bus
  Engine::AudioSource* InterfaceSource = nullptr;       // interface sounds and calls, sound bus
  Audio3DPool* pool3D = nullptr;
  std::map<const Engine::GameObject*, HolderSound> Dic3DAudio;
  std::uint64_t nextTicket_ = 0;
  std::uint64_t musicRequest_ = 0;
};
