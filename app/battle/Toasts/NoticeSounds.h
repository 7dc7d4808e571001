#pragma once

#include "app/framework/Singleton.h"
#include "platform/engine/Audio.h"

// The interface sounds of the battle's notices and controls (announcements, casts, taps),
// flat and centred on the sound bus. Without the battle's notices nothing plays.
class NoticeSounds : public Singleton<NoticeSounds> {
 public:
  Engine::AudioSource* Source = nullptr;

  // "audio/announce/new-enemy.wav"
  static void Play(const char* address);
};
