/*
 * Plays clips through SDL_mixer channels and keeps what is already sounding in step with moving
 * sources and bus volumes. Sources and fixed-point sounds work out a Hearing and hand it to Start,
 * which reports the sound, picks a channel and records a Voice for it. Tick then lets each enabled
 * source refresh its own voice and clears voices that have finished. Listeners and sources are
 * kept in shared lists as raw pointers while enabled, so they must leave the lists before they are
 * destroyed. With no device open, the hearing and reporting still run and only the mixer is left
 * out.
 */
#include "platform/engine/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Time.h"

namespace Engine {
namespace {

// Also the length of the voices list, which is indexed by channel number.
constexpr int kChannels = 32;
// How far to one side a sound at the screen's edge goes: never quite one ear only.
constexpr float kStereoWidth = 0.8f;

// What a mixer channel is playing, so bus changes and moving sources reach
// it. The voice holds its clip, so a clip let go of mid-sound plays to its end.
struct Voice {
  std::shared_ptr<AudioClip> clip;
  AudioBus bus = AudioBus::Sound;
  float loudness = 0;  // before the bus volume
  Hearing hearing;
};

struct AudioState {
  bool open = false;
  std::vector<AudioSource*> sources;
  std::vector<AudioListener*> listeners;
  std::vector<Voice> voices = std::vector<Voice>(kChannels);
  std::function<void(const PlayedSound&)> observer;
};

AudioState& S() {
  static AudioState state;
  return state;
}

const char* VolumeKey(AudioBus bus) { return bus == AudioBus::Music ? "MusicVolume" : "SoundVolume"; }

Uint8 ToMixer(float gain) { return static_cast<Uint8>(std::lround(std::clamp(gain, 0.0f, 1.0f) * 255)); }

bool ChannelPlays(int channel, const std::shared_ptr<AudioClip>& clip) {
  // The chunk is compared as well, because a channel that has finished may since have been given
  // to another clip.
  return S().open && channel >= 0 && clip && Mix_Playing(channel) && Mix_GetChunk(channel) == clip->Chunk();
}

void Apply(int channel) {
  const Voice& v = S().voices[static_cast<std::size_t>(channel)];
  // Loudness 0.5 on a bus at 0.5 gives 32 of SDL_mixer's 128.
  Mix_Volume(channel, static_cast<int>(std::lround(v.loudness * Audio::Volume(v.bus) * MIX_MAX_VOLUME)));
  Mix_SetPanning(channel, ToMixer(v.hearing.left), ToMixer(v.hearing.right));
}

// Starts a clip on a free channel (set up before it sounds) and reports it.
int Start(const std::shared_ptr<AudioClip>& clip, bool loop, AudioBus bus, float loudness, Hearing hearing,
          bool positional) {
  loudness = std::clamp(loudness, 0.0f, 1.0f);
  auto& s = S();
  // Comes before the device check, so silent runs and dropped sounds are reported too.
  if (s.observer) {
    s.observer(PlayedSound{clip->Address(), bus, loudness * Audio::Volume(bus), hearing.left, hearing.right, loop,
                           positional});
  }
  if (!s.open || !clip->Chunk()) return -1;
  const int channel = Mix_GroupAvailable(-1);
  if (channel < 0) return -1;  // every channel busy: this sound is dropped
  // The voice must be stored first: Apply reads volume and panning from it.
  s.voices[static_cast<std::size_t>(channel)] = Voice{clip, bus, loudness, hearing};
  Apply(channel);
  return Mix_PlayChannel(channel, clip->Chunk(), loop ? -1 : 0);
}

const Camera* PanningCamera(const AudioListener* listener) {
  if (listener) {
    if (const auto* own = listener->GetComponent<Camera>()) return own;
  }
  return Camera::Main();
}

// Where the camera's line of sight meets the ground, or the camera itself
// when it looks level or up.
Vector3 GroundFocus(const Camera& camera, float groundHeight) {
  const Transform& t = camera.GetTransform();
  const Vector3 from = t.Position(), dir = t.Forward();
  if (dir.y > -1e-3f) return from;
  // From height 20 with dir.y at -0.5 and the ground at 0, the step along the view is -20 / -0.5 =
  // 40.
  return from + dir * ((groundHeight - from.y) / dir.y);
}

Vector3 HearingPoint() {
  const auto& l = S().listeners;
  if (!l.empty()) return l.front()->HearingPoint();
  const Camera* main = Camera::Main();
  return main ? GroundFocus(*main, 0) : Vector3{};
}

float ScreenPan(Vector3 position) {
  const Camera* camera = PanningCamera(S().listeners.empty() ? nullptr : S().listeners.front());
  if (!camera) return 0;
  const Vector3 viewport = camera->WorldToViewportPoint(position);
  if (viewport.z <= 0) return 0;  // behind the camera: no side to hear it on
  // Viewport x runs from 0 to 1 across the view: 0.75 becomes 0.5, then a pan of 0.4. Points off
  // screen are held at the edge value, 0.8 to either side.
  return std::clamp(viewport.x * 2 - 1, -1.0f, 1.0f) * kStereoWidth;
}

Hearing Blend(Hearing heard, float blend) {
  blend = std::clamp(blend, 0.0f, 1.0f);
  Hearing out = Audio::EarGains(heard.pan * blend);
  out.distance = heard.distance;
  // Half blend with a distance gain of 0.2 gives 0.5 + 0.1 = 0.6.
  out.gain = 1 - blend + blend * heard.gain;
  return out;
}

}  // namespace

AudioClip::~AudioClip() {
  if (chunk_) Mix_FreeChunk(chunk_);
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::string& path) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &length)) {
    throw std::runtime_error("cannot read sound " + path + ": " + SDL_GetError());
  }
  const int frameBytes = (SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
  // Bytes over bytes per second: 176400 bytes of 16-bit stereo at 44100 Hz are 176400 / (4 *
  // 44100) = 1 second.
  const float seconds = frameBytes > 0 ? static_cast<float>(length) / static_cast<float>(frameBytes * spec.freq) : 0;
  SDL_FreeWAV(buffer);
  Mix_Chunk* chunk = nullptr;
  // A clip loaded while the device is closed gets no chunk, and Start refuses it even after a
  // later Open. Open must therefore come before the clips are loaded.
  if (S().open) {
    chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) throw std::runtime_error("cannot load sound " + path + ": " + Mix_GetError());
  }
  return std::make_shared<AudioClip>(chunk, seconds);
}

void Audio::Open(bool silent) {
  if (S().open || silent) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("No audio device, running silent: ") + SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    Log::Warning(std::string("Cannot open audio, running silent: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kChannels);
  S().open = true;
}

void Audio::Close() {
  auto& s = S();
  // Voices let go of their clips while the mixer is still open, so a chunk that only a voice kept
  // alive is freed before Mix_CloseAudio.
  s.voices.assign(kChannels, Voice{});
  if (!s.open) return;
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  s.open = false;
}

bool Audio::IsSilent() { return !S().open; }

void Audio::Tick() {
  auto& s = S();
  for (AudioSource* source : s.sources) source->Follow();
  for (int channel = 0; channel < kChannels; ++channel) {
    Voice& v = s.voices[static_cast<std::size_t>(channel)];
    if (v.clip && !ChannelPlays(channel, v.clip)) v = Voice{};
  }
}

float Audio::Volume(AudioBus bus) { return std::clamp(Preferences::GetFloat(VolumeKey(bus), 1), 0.0f, 1.0f); }

void Audio::SetVolume(AudioBus bus, float volume) {
  // Saved first, since Apply reads the volume back through Volume().
  Preferences::SetFloat(VolumeKey(bus), std::clamp(volume, 0.0f, 1.0f));
  auto& s = S();
  for (int channel = 0; channel < kChannels; ++channel) {
    const Voice& v = s.voices[static_cast<std::size_t>(channel)];
    if (v.bus == bus && ChannelPlays(channel, v.clip)) Apply(channel);
  }
}

void Audio::SetPlayObserver(std::function<void(const PlayedSound&)> observer) { S().observer = std::move(observer); }

float Audio::Falloff(float distance, float minDistance, float maxDistance) {
  if (distance <= minDistance) return 1;
  if (distance >= maxDistance) return 0;
  const float t = (distance - minDistance) / (maxDistance - minDistance);
  // Between 6 and 60, a distance of 33 gives t = 0.5 and a gain of 0.5; 19.5 gives t = 0.25 and
  // about 0.84. The two returns above also keep equal limits from dividing by zero.
  return 1 - t * t * (3 - 2 * t);
}

Hearing Audio::EarGains(float pan) {
  Hearing h;
  h.pan = std::clamp(pan, -1.0f, 1.0f);
  const float angle = (h.pan + 1) * 3.14159265f / 4;
  // In the middle both ears come to 1. At pan 0.8 the right would be about 1.40 and is capped at
  // 1, while the left falls to about 0.22.
  h.left = std::min(1.0f, std::sqrt(2.0f) * std::cos(angle));
  h.right = std::min(1.0f, std::sqrt(2.0f) * std::sin(angle));
  return h;
}

Hearing Audio::HearingAt(Vector3 position, float minDistance, float maxDistance) {
  Hearing h = EarGains(ScreenPan(position));
  h.distance = Vector3::Distance(position, HearingPoint());
  h.gain = Falloff(h.distance, minDistance, maxDistance);
  return h;
}

Vector3 AudioListener::HearingPoint() const {
  const Camera* camera = hearAtGroundFocus ? GetComponent<Camera>() : nullptr;
  return camera ? GroundFocus(*camera, groundHeight) : GetTransform().Position();
}

// The front of the list is the listener that counts, so when it is disabled the next one enabled
// takes over.
void AudioListener::OnEnable() { S().listeners.push_back(this); }
void AudioListener::OnDisable() {
  auto& l = S().listeners;
  l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

// Covers a source destroyed while still listed; Tick would otherwise call Follow on a dead
// pointer.
AudioSource::~AudioSource() {
  auto& v = S().sources;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void AudioSource::OnEnable() {
  S().sources.push_back(this);
  if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
  // Stops the source's own clip only; its one-shots play on.
  Stop();
  auto& v = S().sources;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

Hearing AudioSource::Heard() const {
  if (spatialBlend <= 0) return Hearing{};
  return Blend(Audio::HearingAt(GetTransform().Position(), minDistance, maxDistance), spatialBlend);
}

float AudioSource::EffectiveVolume() const {
  return std::clamp(volume * Heard().gain, 0.0f, 1.0f) * Audio::Volume(bus);
}

// Keeps the own clip's channel in step with the source's volume and place.
void AudioSource::Follow() {
  if (!ChannelPlays(channel_, clip)) return;
  Voice& v = S().voices[static_cast<std::size_t>(channel_)];
  v.hearing = Heard();
  v.loudness = std::clamp(volume * v.hearing.gain, 0.0f, 1.0f);
  Apply(channel_);
}

void AudioSource::Play() {
  Stop();
  if (!clip) return;
  startedAt_ = Time::UnscaledElapsed();
  lastStarted_ = clip.get();
  ownStarted_ = true;
  const Hearing h = Heard();
  channel_ = Start(clip, loop, bus, volume * h.gain, h, spatialBlend > 0);
}

void AudioSource::Stop() {
  if (ChannelPlays(channel_, clip)) Mix_HaltChannel(channel_);
  channel_ = -1;
  ownStarted_ = false;
}

bool AudioSource::IsPlaying() const {
  if (!clip || !ownStarted_) return false;
  if (S().open) return ChannelPlays(channel_, clip);
  // Without a device, playing is timed: a 2 second clip counts as playing until 2 unscaled seconds
  // after Play, a loop until Stop.
  return loop || Time::UnscaledElapsed() - startedAt_ < clip->Length();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  if (!oneShot) return;
  lastStarted_ = oneShot.get();
  const Hearing h = Heard();
  // The channel is not kept, so Stop and Follow do not reach a one-shot. Its distance gain and pan
  // stay as they were at the start, though bus volume changes still apply.
  Start(oneShot, false, AudioBus::Sound, volume * h.gain * volumeScale, h, spatialBlend > 0);
}

void AudioSource::PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, Vector3 position, float volume) {
  if (!clip) return;
  const Hearing h = Audio::HearingAt(position, kMinDistance, kMaxDistance);
  Start(clip, false, AudioBus::Sound, volume * h.gain, h, true);
}

}  // namespace Engine
