#include "platform/engine/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/headless/Events.h"

namespace Engine {
namespace {

struct AudioState {
  bool open = false;
  int frequency = 44100;
  Uint16 format = AUDIO_S16SYS;
  int channels = 2;
  std::vector<AudioSource*> sources;
  std::vector<AudioListener*> listeners;
  // Sources of sounds played at a point, dropped when their sound ends.
  std::vector<std::pair<int, std::shared_ptr<AudioClip>>> pointSounds;
};

AudioState& S() {
  static AudioState state;
  return state;
}

Vector3 ListenerPosition() {
  auto& l = S().listeners;
  return l.empty() ? Vector3{} : l.front()->GetTransform().Position();
}

float Loudness(const AudioSource& s, Vector3 position) {
  float v = s.volume;
  if (s.spatialBlend > 0) {
    const float d = Vector3::Distance(position, ListenerPosition());
    float fall = 1;
    if (d > s.minDistance) fall = s.minDistance / std::max(d, 1e-3f);  // inverse distance, like a real room
    if (d >= s.maxDistance) fall = 0;
    v *= 1 - s.spatialBlend + s.spatialBlend * fall;
  }
  return std::clamp(v, 0.0f, 1.0f);
}

int StartChunk(const AudioClip& clip, bool loop, float volume) {
  Events::Record("sound", {{"clip", clip.Address()}, {"loop", loop}});
  if (!S().open || !clip.Chunk()) return -1;
  const int channel = Mix_PlayChannel(-1, clip.Chunk(), loop ? -1 : 0);
  if (channel >= 0) Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME));
  return channel;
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
  const float seconds = frameBytes > 0 ? static_cast<float>(length) / static_cast<float>(frameBytes * spec.freq) : 0;
  SDL_FreeWAV(buffer);
  Mix_Chunk* chunk = nullptr;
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
  Mix_AllocateChannels(32);
  Mix_QuerySpec(&S().frequency, &S().format, &S().channels);
  S().open = true;
}

void Audio::Close() {
  auto& s = S();
  s.pointSounds.clear();
  if (!s.open) return;
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  s.open = false;
}

bool Audio::IsSilent() { return !S().open; }

void Audio::Tick() {
  auto& s = S();
  for (AudioSource* source : s.sources) {
    if (source->spatialBlend > 0 && source->IsPlaying()) source->ApplyVolume();
  }
  auto& points = s.pointSounds;
  points.erase(std::remove_if(points.begin(), points.end(),
                              [&](const auto& p) {
                                return !s.open || Mix_GetChunk(p.first) != p.second->Chunk() || !Mix_Playing(p.first);
                              }),
               points.end());
}

void AudioListener::OnEnable() { S().listeners.push_back(this); }
void AudioListener::OnDisable() {
  auto& l = S().listeners;
  l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

AudioSource::~AudioSource() {
  auto& v = S().sources;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void AudioSource::OnEnable() {
  S().sources.push_back(this);
  if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
  Stop();
  auto& v = S().sources;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

float AudioSource::EffectiveVolume() const { return Loudness(*this, GetTransform().Position()); }

void AudioSource::ApplyVolume() {
  if (S().open && channel_ >= 0) Mix_Volume(channel_, static_cast<int>(EffectiveVolume() * MIX_MAX_VOLUME));
}

void AudioSource::Play() {
  Stop();
  if (!clip) return;
  startedAt_ = Time::UnscaledElapsed();
  lastStarted_ = clip.get();
  ownStarted_ = true;
  channel_ = StartChunk(*clip, loop, EffectiveVolume());
}

void AudioSource::Stop() {
  if (S().open && channel_ >= 0 && clip && Mix_GetChunk(channel_) == clip->Chunk()) Mix_HaltChannel(channel_);
  channel_ = -1;
  ownStarted_ = false;
}

bool AudioSource::IsPlaying() const {
  if (!clip || !ownStarted_) return false;
  if (S().open) return channel_ >= 0 && Mix_Playing(channel_) && Mix_GetChunk(channel_) == clip->Chunk();
  return loop || Time::UnscaledElapsed() - startedAt_ < clip->Length();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  if (!oneShot) return;
  lastStarted_ = oneShot.get();
  StartChunk(*oneShot, false, std::clamp(EffectiveVolume() * volumeScale, 0.0f, 1.0f));
}

void AudioSource::PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, Vector3 position, float volume) {
  if (!clip) return;
  AudioSource probe;  // loudness as a fully positional source would hear it
  probe.volume = volume;
  probe.spatialBlend = 1;
  const float loudness = Loudness(probe, position);
  const int channel = StartChunk(*clip, false, loudness);
  if (channel >= 0) S().pointSounds.emplace_back(channel, clip);
}

}  // namespace Engine
