// The player's skills: big, long and low, so they stand above the fight.
#include <cmath>

#include "sound/Instruments.h"
#include "sound/SoundRecipes.h"

using namespace Synth;
using namespace Instruments;

namespace {

// Three layers start almost together: the crack at 0, the boom at 0.02 s and the roll at 0.05 s.
// The roll is the longest, so the mix lasts 2.85 s and Room's tail brings it to 3.45 s.
Buffer Thunder() {
  Buffer crack = WhiteNoise(0.25f, 51);
  HighPass(crack, 1200);
  Gain(crack, Perc(0.001f, 0.04f));
  // The roll comes in waves, as the sound returns from far clouds.
  Buffer roll = Rumble(2.8f, 260, 52);
  // Brought to peak 1 before its envelope, so the 0.9 in the mix is measured against a known
  // level.
  Normalize(roll, 1);
  Gain(roll, [](float t) {
    // Swings between 1.0 (at 0, 0.7, 1.4 s) and 0.2 (at 0.35, 1.05 s), so the roll dips without
    // falling silent between waves.
    const float waves = 0.6f + 0.4f * std::cos(2 * kPi * t / 0.7f);
    return std::min(1.0f, t / 0.1f) * std::exp(-t / 1.3f) * waves;
  });
  Buffer boom = Thud(0.8f, 40, 53);
  return Room(Mix({{crack, 0.5f}, {boom, 0.6f, 0.02f}, {roll, 0.9f, 0.05f}}), 0.8f, 0.25f, 0.6f);
}

Buffer Earthquake() {
  // Mostly the ground's grinding (small speakers cannot play the sub-bass under it).
  Buffer deep = Rumble(2.8f, 170, 54);
  Normalize(deep, 1);
  // The pitch sways between 28 and 40 Hz three times a second.
  Buffer sub = Tone(2.8f, Wave::Sine, [](float t) { return 34 + 6 * std::sin(2 * kPi * 3 * t); });
  Buffer body = Mix({{deep, 1}, {sub, 0.3f}});
  // The 2.8 here must match the length of deep and sub: past it the second factor turns negative
  // and a longer buffer would swell again, inverted.
  Gain(body, [](float t) { return std::min(1.0f, t / 0.4f) * std::min(1.0f, (2.8f - t) / 1.0f); });
  Buffer stones = Crackle(2.4f, 60, 2000, 55);
  return Mix({{body, 1}, {stones, 0.6f, 0.3f}, {Thud(0.6f, 45, 56), 0.7f}});
}

Buffer Hellfire() {
  Buffer roar = Growl(2.0f, 70, 48, 400, 900, 57);
  // The first argument repeats the roar's own 2.0 s, so the release runs from 1.2 s to exactly its
  // end.
  Gain(roar, Adsr(2.0f, 0.25f, 0.6f, 0.6f, 0.8f));
  Buffer flame = WhiteNoise(2.2f, 58);
  LowPass(flame, Glide(500, 3000, 0.5f), 0.3f);
  Gain(flame, [](float t) { return std::min(1.0f, t / 0.3f) * std::exp(-t / 0.8f); });
  return Room(Mix({{flame, 0.9f}, {roar, 0.6f, 0.1f}, {Crackle(1.8f, 250, 3500, 59), 0.5f, 0.2f}}), 0.6f, 0.2f, 0.5f);
}

// Five bells climb a chord 0.06 s apart, the last starting at 0.24 s while the earlier ones still
// ring. They are summed first, then laid over a quiet shimmer that glides up an octave.
Buffer BuffChime() {
  std::vector<Layer> rise;
  const float notes[] = {76, 80, 83, 88, 92};
  for (int i = 0; i < 5; ++i)
    rise.push_back({Bell(Hz(notes[i]), 0.7f, 1.0f, 1.0f), 0.7f, 0.06f * static_cast<float>(i)});
  Buffer shimmer = Tone(0.9f, Wave::Triangle, Glide(Hz(88), Hz(100), 0.8f));
  Gain(shimmer,
       [](float t) { return std::sin(kPi * std::min(1.0f, t / 0.9f)) * (0.6f + 0.4f * std::sin(2 * kPi * 12 * t)); });
  return Room(Mix({{Mix(std::move(rise)), 1}, {shimmer, 0.15f}}), 0.5f, 0.3f);
}

Buffer Ultimate() {
  Buffer swell = WhiteNoise(1.2f, 60);
  BandPass(swell, Glide(200, 4000, 1.1f), 0.5f);
  // Grows with the square of time to full at 1.1 s and is cut dead at 1.15 s. The cut hides under
  // the thud, which enters at 1.1 s, and the rumble at 1.15 s; move these times together.
  Gain(swell, [](float t) { return std::pow(std::min(1.0f, t / 1.1f), 2.0f) * (t < 1.15f ? 1.0f : 0.0f); });
  Buffer chord =
      Mix({{Horn(Hz(40), 1.2f, 0.8f), 1}, {Horn(Hz(47), 1.2f, 0.8f), 0.8f}, {Horn(Hz(52), 1.2f, 0.8f), 0.7f}});
  return Room(
      Mix({{swell, 0.6f}, {chord, 0.8f, 0.9f}, {Thud(1.0f, 38, 61), 1, 1.1f}, {Rumble(1.0f, 180, 62), 0.5f, 1.15f}}),
      0.8f, 0.25f, 0.6f);
}

}  // namespace

// Only the functions are stored here; each sound is made when its recipe's make is called.
std::vector<SoundRecipe> SkillSounds() {
  return {
      {"audio/battle/thunder.wav", Thunder, 0.9f},   {"audio/battle/earthquake.wav", Earthquake, 0.9f},
      {"audio/battle/hellfire.wav", Hellfire, 0.9f}, {"audio/battle/buff-chime.wav", BuffChime, 0.6f},
      {"audio/battle/ultimate.wav", Ultimate, 0.9f},
  };
}
