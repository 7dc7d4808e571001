// Building, burning, breaking: wood knocks, stone thuds and debris, plus the
// gold mine's coins. The building and burning noises loop seamlessly.
#include <cmath>

#include "sound/Instruments.h"
#include "sound/SoundRecipes.h"

using namespace Synth;
using namespace Instruments;

namespace {

// A hammer on wood: a knock with a short ring of the nail.
Buffer Hammer(float hz, std::uint32_t seed) {
  // The three parts fade at different speeds: the grit is gone first, then the nail, and the wood
  // rings longest. The nail follows the knock's pitch, so a 200 Hz blow rings at 1460 Hz.
  Buffer knock = Tom(hz, 0.18f);
  Buffer nail = Fm(0.12f, hz * 7.3f, 1.41f, [](float t) { return 2 * std::exp(-t / 0.02f); });
  Gain(nail, Perc(0.0005f, 0.025f));
  Buffer grit = WhiteNoise(0.04f, seed);
  BandPass(grit, 2500, 0.3f);
  Gain(grit, Perc(0.0005f, 0.008f));
  return Mix({{knock, 1}, {nail, 0.35f}, {grit, 0.4f}});
}

Buffer BuildLoop() {
  std::vector<Layer> hits;
  // Uneven gaps and slightly different pitches keep the blows from sounding like a machine. The
  // last one starts at 1.78 s and lasts 0.18 s, so it ends at 1.96 s, inside the 2 s loop.
  const float at[] = {0, 0.38f, 0.7f, 1.2f, 1.5f, 1.78f};
  const float pitch[] = {210, 230, 200, 240, 215, 225};
  for (int i = 0; i < 6; ++i)
    hits.push_back({Hammer(pitch[i], 70 + static_cast<std::uint32_t>(i)), i % 3 == 2 ? 0.7f : 1.0f, at[i]});
  Buffer saw = WhiteNoise(0.5f, 77);  // a few strokes of a saw between the blows
  BandPass(saw, 1800, 0.5f);
  // The rectified sine touches zero every sixth of a second, which cuts the half second of noise
  // into three strokes.
  Gain(saw, [](float t) { return 0.5f * std::pow(std::abs(std::sin(kPi * 6 * t)), 1.5f); });
  hits.push_back({Edges(saw, 0.05f, 0.05f), 0.35f, 0.85f});
  Buffer loop = Mix(std::move(hits));
  return Fold(loop, 2.0f);
}

Buffer BurningLoop() {
  // The layers run 3.4 s, which is the 3.0 s loop plus the 0.4 s given to Fold below. Change these
  // lengths together.
  Buffer roar = WhiteNoise(3.4f, 78);
  LowPass(roar, 700, 0.2f);
  Buffer flutter = WhiteNoise(3.4f, 79);  // the flames' unsteady breath
  LowPass(flutter, 3);
  Normalize(flutter, 1);
  // With flutter between -1 and 1 the gain stays between 0.4 and 1.0, so the roar wavers but never
  // drops out.
  for (std::size_t i = 0; i < roar.size(); ++i) roar[i] *= 0.7f + 0.3f * flutter[i];
  Buffer crackle = Crackle(3.4f, 160, 4000, 80, false);  // even all through, as a loop must be
  Buffer fire = Mix({{roar, 1}, {crackle, 0.5f}});
  return Fold(fire, 3.0f, 0.4f);
}

// Two quick blows, the second higher and a little softer, over a thud that gives them weight.
Buffer BuildStart() { return Mix({{Hammer(200, 81), 1}, {Hammer(230, 82), 0.9f, 0.16f}, {Thud(0.2f, 120, 83), 0.5f}}); }

Buffer BuildDone() {
  Buffer last = Hammer(190, 84);
  // Notes 76, 80 and 83 make a major triad. They enter 0.08 s apart, after the hammer blow has
  // struck.
  Buffer chord = Mix({{Bell(Hz(76), 0.8f, 3.5f, 1.2f), 1, 0.12f},
                      {Bell(Hz(80), 0.8f, 3.5f, 1.2f), 0.8f, 0.2f},
                      {Bell(Hz(83), 0.9f, 3.5f, 1.2f), 0.8f, 0.28f}});
  return Room(Mix({{last, 1}, {chord, 0.6f}}), 0.5f, 0.2f);
}

Buffer Select() {
  Buffer knock = Tom(330, 0.15f);
  return Mix({{knock, 1}, {Instruments::Pluck(Hz(71), 0.15f, 0.4f, 85), 0.4f}});
}

Buffer ConstructionDestroyed() {
  // The crash leads, splinters and rumble follow within 0.05 s, and a smaller thud at 0.45 s
  // sounds like a last piece landing.
  Buffer crash = Thud(0.8f, 55, 86);
  Buffer splinters = Crackle(1.3f, 260, 3000, 87);
  Buffer fall = Rumble(1.2f, 300, 88);
  Gain(fall, Perc(0.05f, 0.4f));
  return Room(Mix({{crash, 1}, {splinters, 0.6f, 0.02f}, {fall, 0.7f, 0.05f}, {Thud(0.4f, 70, 89), 0.5f, 0.45f}}), 0.6f,
              0.2f, 0.4f);
}

Buffer WallHit() {
  Buffer stone = Thud(0.3f, 85, 90);
  Buffer gravel = Crackle(0.3f, 300, 2500, 91);
  return Mix({{stone, 1}, {gravel, 0.4f}});
}

Buffer WallCollapse() {
  std::vector<Layer> blocks;
  for (int i = 0; i < 7; ++i) {
    // The i % 3 term makes the rhythm stumble: the first blocks fall at 0.10, 0.37, 0.64 and 0.76
    // s. Pitch repeats every four blocks, but each has its own seed, so its noise differs.
    // Loudness sinks from 0.9 to 0.42.
    const float t = 0.1f + 0.22f * static_cast<float>(i) + 0.05f * static_cast<float>(i % 3);
    blocks.push_back({Thud(0.4f, 60 + 8 * static_cast<float>(i % 4), 92 + static_cast<std::uint32_t>(i)),
                      0.9f - 0.08f * static_cast<float>(i), t});
  }
  Buffer roll = Rumble(2.0f, 220, 99);
  // The roll rises over 0.15 s while it already decays, so it peaks at about 0.83 and is down to
  // 0.08 at its end.
  Gain(roll, [](float t) { return std::min(1.0f, t / 0.15f) * std::exp(-t / 0.8f); });
  return Room(Mix({{Mix(std::move(blocks)), 1}, {roll, 0.8f}, {Crackle(1.8f, 200, 2500, 100), 0.4f, 0.1f}}), 0.6f, 0.2f,
              0.5f);
}

Buffer BaseHit() {
  Buffer boom = Thud(0.5f, 60, 101);
  // A ratio just off 2 puts the overtones slightly out of tune, which gives the ring a metallic
  // edge.
  Buffer ring = Fm(0.6f, 180, 2.01f, [](float t) { return 1.5f * std::exp(-t / 0.1f); });
  Gain(ring, Perc(0.002f, 0.15f));
  return Mix({{boom, 1}, {ring, 0.3f}, {Crackle(0.3f, 300, 2500, 102), 0.3f}});
}

Buffer Coins(float seconds, std::uint32_t seed) {
  std::vector<Layer> coins;
  std::uint32_t rng = seed;
  for (float t = 0; t < seconds; t += 0.035f) {
    // The sequence depends only on the seed, so each build makes the same coins. The higher bits
    // are used because the low bits of such a generator repeat quickly. Notes fall in 95 to 102
    // and gains in 0.3 to 0.6.
    rng = rng * 1664525u + 1013904223u;
    const float note = 95 + static_cast<float>((rng >> 12) % 8);
    coins.push_back({Bell(Hz(note), 0.15f, 2.0f, 1.0f), 0.3f + 0.3f * static_cast<float>((rng >> 20) % 4) / 3, t});
  }
  return Mix(std::move(coins));
}

Buffer GoldMineUpgrade() {
  Buffer picks = Mix({{Hammer(600, 103), 0.7f}, {Hammer(650, 104), 0.7f, 0.14f}});
  std::vector<Layer> rise;
  // The triad of BuildDone with its octave on top, one note every 0.07 s. It starts at 0.3 s, just
  // after the coins begin to spill.
  const float notes[] = {76, 80, 83, 88};
  for (int i = 0; i < 4; ++i)
    rise.push_back({Bell(Hz(notes[i]), 0.6f, 2.0f, 1.2f), 0.6f, 0.3f + 0.07f * static_cast<float>(i)});
  return Room(Mix({{picks, 1}, {Coins(0.4f, 105), 0.6f, 0.25f}, {Mix(std::move(rise)), 1}}), 0.5f, 0.2f);
}

// A single bell from within the range of Coins, kept to 0.12 s.
Buffer GoldTick() { return Bell(Hz(100), 0.12f, 2.0f, 1.0f); }

}  // namespace

// Only the two makers that end in Fold set the last flag; keep the two together when adding a
// loop.
std::vector<SoundRecipe> BuildingSounds() {
  return {
      {"audio/battle/build-loop.wav", BuildLoop, 0.6f, true},
      {"audio/battle/burning-loop.wav", BurningLoop, 0.55f, true},
      {"audio/battle/build-start.wav", BuildStart, 0.65f},
      {"audio/battle/build-done.wav", BuildDone, 0.7f},
      {"audio/battle/select.wav", Select, 0.5f},
      {"audio/battle/construction-destroyed.wav", ConstructionDestroyed, 0.85f},
      {"audio/battle/wall-hit.wav", WallHit, 0.7f},
      {"audio/battle/wall-collapse.wav", WallCollapse, 0.9f},
      {"audio/battle/base-hit.wav", BaseHit, 0.8f},
      {"audio/battle/goldmine-upgrade.wav", GoldMineUpgrade, 0.7f},
      {"audio/battle/gold-tick.wav", GoldTick, 0.35f},
  };
}
