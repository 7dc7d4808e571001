#pragma once

#include <memory>
#include <string>

#include "platform/engine/Asset.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"

struct Mix_Chunk;

namespace Engine {

// A sound clip. Without an audio device it keeps only its length, and
// sources play it silently for that long.
class AudioClip : public Asset {
 public:
  AudioClip(Mix_Chunk* chunk, float seconds) : chunk_(chunk), seconds_(seconds) {}
  ~AudioClip() override;
  static std::shared_ptr<AudioClip> FromFile(const std::string& path);
  float Length() const { return seconds_; }
  Mix_Chunk* Chunk() const { return chunk_; }

 private:
  Mix_Chunk* chunk_;
  float seconds_;
};

// The audio device: opened by the game; headless runs keep it silent.
class Audio {
 public:
  static void Open(bool silent);
  static void Close();
  static bool IsSilent();
  // Follows moving sources and listeners; the engine calls it every frame.
  static void Tick();
};

// Where positional sounds are heard from (the first enabled one counts).
class AudioListener : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// Plays clips: one clip of its own (music, loops) and any number of one-shots.
// With spatialBlend 1 the loudness falls off between minDistance and
// maxDistance from the listener.
class AudioSource : public Component {
 public:
  ~AudioSource() override;
  std::shared_ptr<AudioClip> clip;
  float volume = 1;
  bool loop = false;
  bool playOnEnable = false;
  float spatialBlend = 0;
  float minDistance = 1;
  float maxDistance = 50;

  void Play();
  void Stop();
  bool IsPlaying() const;
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
  // A fire-and-forget sound at a world point.
  static void PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, Vector3 position, float volume = 1);
  // Loudness actually applied (after distance), 0..1.
  float EffectiveVolume() const;
  // The last clip started on this source (own or one-shot), for inspection.
  const AudioClip* LastStarted() const { return lastStarted_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Audio;
  void ApplyVolume();
  int channel_ = -1;
  bool ownStarted_ = false;
  double startedAt_ = 0;
  const AudioClip* lastStarted_ = nullptr;
};

}  // namespace Engine
