#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Asset.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"

struct Mix_Chunk;

namespace Engine {

class Camera;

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

// The two volume controls the player has: music, and every other sound.
enum class AudioBus { Sound, Music };

// How a sound at a point is heard: its distance from the hearing point, the
// loudness that distance leaves (0..1), its place left to right (-1..1) and
// the two ear gains that place gives (0..1, both 1 in the middle).
struct Hearing {
  float distance = 0;
  float gain = 1;
  float pan = 0;
  float left = 1;
  float right = 1;
};

// A clip that has just started, as reported to the observer (also when silent).
struct PlayedSound {
  std::string address;  // the clip's asset address; empty for clips made in code
  AudioBus bus = AudioBus::Sound;
  float volume = 1;  // after distance and the bus volume, 0..1
  float left = 1, right = 1;
  bool loop = false;
  bool positional = false;
};

// The audio device: opened by the game; headless runs keep it silent but
// still follow and report every clip that would play.
class Audio {
 public:
  static void Open(bool silent);
  static void Close();
  static bool IsSilent();
  // Follows moving sources, listeners and volume changes; the engine calls it every frame.
  static void Tick();

  // The bus volumes, 0..1 (1 until set), kept in the preferences; a change
  // reaches everything already playing at once.
  static float Volume(AudioBus bus);
  static void SetVolume(AudioBus bus, float volume);

  // Told of every clip as it starts (the headless events log listens here).
  static void SetPlayObserver(std::function<void(const PlayedSound&)> observer);

  // How a sound at `position` is heard from the current hearing point
  // (see AudioListener), falling off smoothly from full at minDistance to
  // silence at maxDistance, and panned by where it shows on screen.
  static Hearing HearingAt(Vector3 position, float minDistance, float maxDistance);
  // The loudness left at `distance`: 1 up to minDistance, then a smooth
  // S-curve down to 0 at maxDistance.
  static float Falloff(float distance, float minDistance, float maxDistance);
  // Ear gains for a place -1 (left) .. 1 (right): the near ear stays at
  // full, the far one falls on a constant-power curve.
  static Hearing EarGains(float pan);
};

// Where positional sounds are heard from (the first enabled one counts; with
// none, the main camera is heard from as if it carried one).
//
// A battle camera hangs high above the field looking down at a slant, so
// everything on screen is about equally far from the camera itself: what is
// in the middle of the view would sound hardly louder than what is at its
// edge. Sounds are therefore heard from the camera's ground focus:
// where the centre of its view meets the ground. What happens in the middle
// of the view is loudest, a zoom (a narrower view) changes nothing, and the
// falloff distances read as distances on the field.
class AudioListener : public Component {
 public:
  // On an object with a camera: hear from its ground focus (false: from the object itself).
  bool hearAtGroundFocus = true;
  float groundHeight = 0;  // the field's height, for the ground focus

  Vector3 HearingPoint() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// Plays clips: one clip of its own (music, loops) on its bus, and any number
// of one-shots on the sound bus. With spatialBlend 1 the loudness falls off
// between minDistance and maxDistance and the sound pans with its place on
// screen; 0 plays it flat and centred.
class AudioSource : public Component {
 public:
  ~AudioSource() override;
  std::shared_ptr<AudioClip> clip;
  AudioBus bus = AudioBus::Sound;
  float volume = 1;
  bool loop = false;
  bool playOnEnable = false;
  float spatialBlend = 0;
  // Field units: full loudness within a few paces of the view's centre,
  // silence beyond the far end of a map.
  static constexpr float kMinDistance = 6, kMaxDistance = 60;
  float minDistance = kMinDistance;
  float maxDistance = kMaxDistance;

  void Play();
  void Stop();
  bool IsPlaying() const;
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
  // A fire-and-forget positional sound at a world point (default distances).
  static void PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, Vector3 position, float volume = 1);
  // How this source is heard now (its spatial blend applied).
  Hearing Heard() const;
  // Loudness actually applied (after distance and the bus volume), 0..1.
  float EffectiveVolume() const;
  // The last clip started on this source (own or one-shot), for inspection.
  const AudioClip* LastStarted() const { return lastStarted_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Audio;
  void Follow();
  int channel_ = -1;
  bool ownStarted_ = false;
  double startedAt_ = 0;
  const AudioClip* lastStarted_ = nullptr;
};

}  // namespace Engine
