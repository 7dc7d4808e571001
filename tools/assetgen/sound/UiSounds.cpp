// Interface sounds: short plucks and bells, soft enough to be pressed a
// hundred times, in one key (E major) so that sounds in a row agree.
#include <cmath>

#include "sound/Instruments.h"
#include "sound/SoundRecipes.h"

using namespace Synth;
using namespace Instruments;

namespace {

// Notes one after another, each rung for `ring` seconds.
Buffer Arpeggio(const std::vector<float>& notes, float step, float ring, bool bells) {
  // Note i starts at step * i and sounds for `ring` seconds, so a long ring overlaps its
  // neighbours: five notes 0.08 s apart with a 0.9 s ring end at 4 * 0.08 + 0.9 = 1.22 s.
  std::vector<Layer> layers;
  for (std::size_t i = 0; i < notes.size(); ++i) {
    const float hz = Hz(notes[i]);
    // A pluck gets i + 1 as its seed, so two notes in one run don't share a seed; the bell takes
    // none.
    layers.push_back({bells ? Bell(hz, ring, 3.5f, 1.5f) : Pluck(hz, ring, 0.7f, static_cast<std::uint32_t>(i + 1)),
                      1.0f, step * static_cast<float>(i)});
  }
  return Mix(std::move(layers));
}

// A high glitter: a few quick bell pings over a breath of bright noise.
Buffer Sparkle(float seconds, std::uint32_t seed) {
  // `seconds` shapes the noise alone. The pings below have fixed times and lengths, so a shorter
  // sparkle keeps the same five notes.
  Buffer air = WhiteNoise(seconds, seed);
  HighPass(air, 6000);
  Gain(air, Perc(0.05f, seconds * 0.3f));
  std::vector<Layer> layers{{air, 0.15f}};
  const float notes[] = {100, 103, 107, 104, 110};
  for (int i = 0; i < 5; ++i) {
    // The pings start at 0.05, 0.12, 0.19, 0.26 and 0.33 s. The loop's limit must match the number
    // of notes above.
    layers.push_back({Bell(Hz(notes[i]), 0.3f, 2.0f, 0.8f), 0.25f, 0.05f + 0.07f * static_cast<float>(i)});
  }
  return Mix(std::move(layers));
}

// The pluck gets a second, much shorter envelope here, so it adds a little pitch under the falling
// tick without ringing on.
Buffer Click() {
  Buffer tick = Tone(0.05f, Wave::Sine, Glide(2200, 1300, 0.03f));
  Gain(tick, Perc(0.0005f, 0.012f));
  Buffer body = Pluck(Hz(76), 0.08f, 0.3f, 2);
  Gain(body, Perc(0.001f, 0.02f));
  return Mix({{tick, 0.7f}, {body, 0.5f}});
}

// Two ticks, the second pitched higher. It enters at 0.045 s, just after the first one's 0.04 s
// have run out, so they are heard apart.
Buffer Toggle() {
  Buffer first = Tone(0.04f, Wave::Sine, Glide(1600, 1000, 0.02f));
  Gain(first, Perc(0.0005f, 0.008f));
  Buffer second = Tone(0.05f, Wave::Sine, Glide(2400, 1500, 0.02f));
  Gain(second, Perc(0.0005f, 0.01f));
  return Mix({{first, 1}, {second, 0.8f, 0.045f}});
}

Buffer Tab() {
  Buffer swish = Whoosh(0.12f, 2500, 6000, 4);
  return Mix({{Pluck(Hz(83), 0.18f, 0.5f, 3), 1}, {swish, 0.25f}});
}

// Two bells five semitones apart: the lower is cut short at 0.12 s and the upper, 0.075 s later,
// rings on for 0.45 s. Buy() reuses this whole sound as a layer.
Buffer Coin() { return Mix({{Bell(Hz(83), 0.12f, 2.0f, 1.2f), 0.8f}, {Bell(Hz(88), 0.45f, 2.0f, 1.2f), 1, 0.075f}}); }

// The four bells start 0.05 s apart, the last at 0.15 s. The sparkle is delayed by 0.1 s and its
// first ping waits another 0.05 s, so that ping, also note 100, falls together with the last bell.
Buffer Gem() {
  Buffer glass = Arpeggio({88, 92, 95, 100}, 0.05f, 0.5f, true);
  return Mix({{glass, 1}, {Sparkle(0.6f, 7), 0.6f, 0.1f}});
}

// A burst of filtered noise opens the sound, the coin follows at 0.05 s, and under both lies an E
// major triad (64, 68, 71) strummed 0.015 s apart.
Buffer Buy() {
  Buffer ching = Coin();
  Buffer cha = WhiteNoise(0.15f, 12);
  BandPass(cha, 5000, 0.3f);
  Gain(cha, Perc(0.002f, 0.04f));
  Buffer chord = Mix({{Pluck(Hz(64), 0.5f, 0.6f, 1), 1},
                      {Pluck(Hz(68), 0.5f, 0.6f, 2), 0.8f, 0.015f},
                      {Pluck(Hz(71), 0.5f, 0.6f, 3), 0.8f, 0.03f}});
  return Mix({{chord, 0.7f}, {cha, 0.5f}, {ching, 0.7f, 0.05f}});
}

// The plucks fall at 0, 0.06, 0.12 and 0.18 s. The bell comes at 0.24 s, one more step of the same
// rhythm, and repeats the top note 88, so a change of step needs a change of this delay too.
Buffer Upgrade() {
  Buffer rise = Arpeggio({76, 80, 83, 88}, 0.06f, 0.35f, false);
  return Mix({{rise, 1}, {Bell(Hz(88), 0.7f, 3.5f, 2), 0.6f, 0.24f}, {Sparkle(0.5f, 3), 0.4f, 0.25f}});
}

Buffer Denied() {
  // The pitch drops at 0.13 s, inside the silent gap that the envelope below makes from 0.125 to
  // 0.14 s, so the jump itself isn't heard.
  Buffer low = Tone(0.32f, Wave::Square, [](float t) { return t < 0.13f ? Hz(57) : Hz(53); });
  LowPass(low, 1200);
  return Gain(low, [](float t) {
    // `note` is the time since the current note began, which lets one envelope serve both. Between
    // 0.13 and 0.14 s it is negative, and the test on the next line returns silence there instead
    // of using it.
    const float note = t < 0.13f ? t : t - 0.14f;
    return t > 0.125f && t < 0.14f ? 0.0f : std::exp(-note / 0.09f) * std::min(1.0f, note / 0.004f);
  });
}

// Opening and closing mirror one another: the same two notes in the opposite order, with the
// whoosh sweeping up from 800 to 3000 or back down.
Buffer Open() { return Mix({{Arpeggio({76, 83}, 0.07f, 0.25f, false), 1}, {Whoosh(0.18f, 800, 3000, 5), 0.25f}}); }
Buffer Close() { return Mix({{Arpeggio({83, 76}, 0.06f, 0.22f, false), 0.9f}, {Whoosh(0.15f, 3000, 800, 6), 0.2f}}); }

Buffer Reward() {
  // The fifth bell starts at 4 * 0.08 = 0.32 s, and the chord's delay below is that same 0.32 s so
  // that both land together.
  Buffer bells = Arpeggio({76, 80, 83, 88, 92}, 0.08f, 0.9f, true);
  Buffer chord = Mix({{Pluck(Hz(64), 1.2f, 0.5f, 4), 1}, {Pluck(Hz(71), 1.2f, 0.5f, 5), 0.8f}});
  return Room(Mix({{bells, 0.8f}, {chord, 0.4f, 0.32f}, {Sparkle(0.8f, 9), 0.6f, 0.35f}}), 0.5f, 0.2f);
}

Buffer Star() {
  Buffer ding = Bell(Hz(95), 0.9f, 1.4f, 2.5f);
  Buffer rise = Tone(0.3f, Wave::Sine, Glide(Hz(76), Hz(95), 0.25f));
  // A half sine: silent at 0, 0.6 at 0.15 s and silent again at 0.3 s. The bell enters at 0.22 s,
  // while this is still fading, and so takes over the note 95 that the glide climbs to.
  Gain(rise, [](float t) { return std::sin(kPi * std::min(1.0f, t / 0.3f)) * 0.6f; });
  return Room(Mix({{rise, 0.5f}, {ding, 1, 0.22f}, {Sparkle(0.5f, 11), 0.5f, 0.25f}}), 0.4f, 0.2f);
}

Buffer NewTroop() {
  // The second horn is a fifth above the first and starts at 0.16 s; the bell in the next mix has
  // the same delay, to strike with it.
  Buffer call = Mix({{Horn(Hz(64), 0.18f), 1}, {Horn(Hz(71), 0.5f), 1, 0.16f}});
  return Room(Mix({{call, 0.7f}, {Bell(Hz(88), 0.6f, 3.5f, 1.5f), 0.5f, 0.16f}, {Sparkle(0.6f, 13), 0.5f, 0.2f}}), 0.5f,
              0.2f);
}

Buffer Mystery() {
  // A wavering minor chime: two bells a tritone apart over a tremolo.
  Buffer a = Bell(Hz(76), 0.9f, 1.41f, 1.5f), b = Bell(Hz(82), 0.9f, 1.41f, 1.5f);
  Buffer chime = Mix({{a, 1}, {b, 0.7f, 0.1f}});
  // The gain swings between 0.5 and 1 nine times a second. It is applied to the finished mix, so
  // both bells waver in step, and before Room, so the echo isn't chopped as well.
  Gain(chime, [](float t) { return 0.75f + 0.25f * std::sin(2 * kPi * 9 * t); });
  return Room(chime, 0.6f, 0.3f);
}

Buffer OrbChime() {
  return Room(Mix({{Bell(Hz(93), 0.8f, 1.0f, 1.2f), 1}, {Bell(Hz(100), 0.6f, 1.0f, 0.8f), 0.4f, 0.05f}}), 0.5f, 0.3f);
}

Buffer OrbOpen() {
  // The whoosh lasts 0.5 s and the bells begin at 0.4 s, before it is gone, which leaves no hole
  // between the rise and the chime.
  Buffer rise = Whoosh(0.5f, 400, 5000, 14);
  return Room(Mix({{rise, 0.8f},
                   {Arpeggio({76, 83, 88, 95}, 0.04f, 0.8f, true), 0.8f, 0.4f},
                   {Sparkle(0.8f, 15), 0.6f, 0.45f}}),
              0.5f, 0.25f);
}

Buffer TapMove() {
  Buffer plant = Thud(0.12f, 180, 16);
  Buffer flap = Whoosh(0.1f, 1500, 700, 17);
  return Mix({{plant, 0.8f}, {flap, 0.4f}, {Pluck(Hz(71), 0.12f, 0.4f, 6), 0.3f}});
}

}  // namespace

// The entries hold the functions themselves, not their results, so building this list synthesises
// nothing. A new sound needs a function above and a line here with its output path.
std::vector<SoundRecipe> UiSounds() {
  return {
      {"audio/ui/click.wav", Click, 0.45f},
      {"audio/ui/toggle.wav", Toggle, 0.45f},
      {"audio/ui/tab.wav", Tab, 0.45f},
      {"audio/ui/open.wav", Open, 0.5f},
      {"audio/ui/close.wav", Close, 0.45f},
      {"audio/ui/coin.wav", Coin, 0.5f},
      {"audio/ui/gem.wav", Gem, 0.5f},
      {"audio/ui/buy.wav", Buy, 0.6f},
      {"audio/ui/upgrade.wav", Upgrade, 0.6f},
      {"audio/ui/denied.wav", Denied, 0.3f},
      {"audio/ui/reward.wav", Reward, 0.65f},
      {"audio/ui/star.wav", Star, 0.6f},
      {"audio/ui/new-troop.wav", NewTroop, 0.65f},
      {"audio/ui/mystery.wav", Mystery, 0.55f},
      {"audio/ui/orb-chime.wav", OrbChime, 0.5f},
      {"audio/ui/orb-open.wav", OrbOpen, 0.6f},
      {"audio/ui/tap-move.wav", TapMove, 0.5f},
  };
}
