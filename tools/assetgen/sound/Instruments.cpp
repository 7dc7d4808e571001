/*
 * Builds each voice from a few simple sources, sines, saws, triangles, a plucked string or seeded
 * noise, which are filtered, shaped by a loudness curve and mixed. The filters and gains change a
 * buffer in place, so the order of the calls is part of the sound. Every voice passes through
 * Edges last; the drums give it a much shorter time than the sustained voices do. Noise comes from
 * seeds, so the same arguments give the same samples.
 */
#include "sound/Instruments.h"

#include <algorithm>
#include <cmath>

namespace Instruments {

using namespace Synth;

Buffer Horn(float hz, float seconds, float brightness) {
  const Curve vib = Vibrato(5.2f, 0.006f, 0.25f);
  Buffer out;
  // Voices this close beat slowly against each other: at 220 Hz the outer two sit 0.88 Hz either
  // side. Each is mixed at a third so that together they are no louder than one.
  const float detune[] = {1.0f, 1.004f, 0.996f};
  for (float d : detune) {
    Buffer voice = Tone(seconds, Wave::Saw, [&](float t) { return hz * d * vib(t); });
    MixInto(out, voice, 0, 1.0f / 3);
  }
  // The breath opens the filter, and the tone brightens as it swells.
  const Curve breath = Adsr(seconds, 0.06f, 0.25f, 0.75f, std::min(0.12f, seconds / 3));
  // At full breath and brightness 1 the cutoff is 5.7 times the pitch, and at rest 1.2 times. The
  // release is capped at a third of the note, so a 0.12 s bugle note still has 0.04 s to close.
  LowPass(
      out, [&](float t) { return hz * (1.2f + 4.5f * brightness * breath(t)); }, 0.25f);
  return Edges(Gain(out, breath));
}

Buffer Bell(float hz, float seconds, float ratio, float strike) {
  Buffer b = Fm(seconds, hz, ratio, [=](float t) { return strike * std::exp(-t / 0.15f); });
  Buffer partial = Tone(seconds, Wave::Sine, hz * 2.76f);  // a bell's bright overtone
  // The overtone fades on its own short curve and again under the bell's, so the strike is bright
  // and the tail plain.
  Gain(partial, Perc(0.001f, seconds * 0.12f));
  MixInto(b, partial, 0, 0.25f);
  return Edges(Gain(b, Perc(0.002f, seconds * 0.3f)), 0.001f);
}

Buffer Pluck(float hz, float seconds, float brightness, std::uint32_t seed) {
  Buffer b = PluckedString(seconds, hz, brightness, seed);
  // The cutoff follows the pitch so that high and low strings share one character; brightness 0.6
  // puts it at 9 times the pitch.
  return Edges(LowPass(b, hz * (3 + 10 * brightness)));
}

Buffer Flute(float hz, float seconds) {
  const Curve vib = Vibrato(4.8f, 0.008f, 0.2f);
  Buffer b = Tone(seconds, Wave::Sine, [&](float t) { return hz * vib(t); });
  Buffer second = Tone(seconds, Wave::Sine, [&](float t) { return hz * 2 * vib(t); });
  // Seeding from the pitch gives different notes different breath, while a repeated note sounds
  // the same. The octave above uses the same vibrato, so it stays in tune with the fundamental.
  Buffer breath = WhiteNoise(seconds, static_cast<std::uint32_t>(hz));
  BandPass(breath, hz * 2, 0.9f);
  MixInto(b, second, 0, 0.18f);
  MixInto(b, breath, 0, 0.05f);
  return Edges(Gain(b, Adsr(seconds, 0.05f, 0.2f, 0.8f, std::min(0.15f, seconds / 3))));
}

Buffer Bass(float hz, float seconds, float bite) {
  Buffer b = Tone(seconds, Wave::Triangle, hz);
  Buffer saw = Tone(seconds, Wave::Saw, hz);
  // At the default bite the cutoff starts at 3.8 times the pitch and settles to 2 times, which
  // gives the note its plucked front.
  LowPass(saw, [=](float t) { return hz * (2 + 6 * bite * std::exp(-t / 0.08f)); });
  MixInto(b, saw, 0, 0.6f);
  return Edges(Gain(b, Adsr(seconds, 0.005f, 0.3f, 0.7f, std::min(0.06f, seconds / 3))));
}

Buffer Pad(const std::vector<float>& hz, float seconds) {
  Buffer out;
  for (float f : hz) {
    // Two saws per note, each divided by the number of notes, keep a large chord about as loud as
    // a small one. An empty chord adds nothing.
    for (float d : {0.997f, 1.003f})
      MixInto(out, Tone(seconds, Wave::Saw, f * d), 0, 1.0f / static_cast<float>(hz.size()));
  }
  LowPass(
      out, [&](float t) { return 500 + 500 * std::sin(kPi * std::clamp(t / seconds, 0.0f, 1.0f)); }, 0.1f);
  return Edges(Gain(out, Adsr(seconds, 0.6f, 1.0f, 1.0f, 1.0f)));
}

Buffer Kick(float punch) {
  // Punch raises the starting pitch as well as the click, but the drum always settles at 42 Hz.
  Buffer body = Tone(0.45f, Wave::Sine, Glide(140 * punch, 42, 0.12f));
  Gain(body, Perc(0.001f, 0.14f));
  Buffer click = WhiteNoise(0.02f, 11);
  LowPass(click, 3000);
  MixInto(body, click, 0, 0.3f * punch);
  return Edges(Drive(body, 1.5f), 0.0005f);
}

Buffer Snare(std::uint32_t seed) {
  Buffer noise = WhiteNoise(0.3f, seed);
  BandPass(noise, 3500, 0.2f);
  // The rattle outlasts the drum's tone, which fades a little faster below.
  Gain(noise, Perc(0.001f, 0.07f));
  Buffer tone = Tone(0.3f, Wave::Sine, Glide(240, 170, 0.05f));
  Gain(tone, Perc(0.001f, 0.05f));
  MixInto(noise, tone, 0, 0.6f);
  return Edges(noise, 0.0005f);
}

Buffer HiHat(bool open, std::uint32_t seed) {
  Buffer b = WhiteNoise(open ? 0.35f : 0.08f, seed);
  HighPass(b, 7000, 0.2f);
  // Open and closed differ only in length and decay.
  return Edges(Gain(b, Perc(0.0005f, open ? 0.12f : 0.02f)), 0.0005f);
}

Buffer Tom(float hz, float seconds) {
  // The pitch drops quickly onto the note, from 320 to 200 Hz for a 200 Hz drum, as a struck skin
  // does.
  Buffer b = Tone(seconds, Wave::Sine, Glide(hz * 1.6f, hz, 0.06f));
  Buffer skin = WhiteNoise(0.05f, static_cast<std::uint32_t>(hz));
  LowPass(skin, hz * 6);
  MixInto(b, skin, 0, 0.4f);
  return Edges(Gain(b, Perc(0.002f, seconds * 0.35f)), 0.0005f);
}

Buffer Shaker(std::uint32_t seed) {
  Buffer b = WhiteNoise(0.09f, seed);
  BandPass(b, 6000, 0.3f);
  // A 30 ms swell and then a fast fall; by 0.09 s the level is under 2%, so the end is not heard
  // as a cut.
  return Edges(Gain(b, [](float t) { return t < 0.03f ? t / 0.03f : std::exp(-(t - 0.03f) / 0.015f); }), 0.0005f);
}

Buffer Thud(float seconds, float hz, std::uint32_t seed) {
  // The times scale with the length. A 0.5 s thud at 60 Hz falls from 120 Hz in 0.15 s, while its
  // noise closes from 720 to 180 Hz in 0.25 s.
  Buffer body = Tone(seconds, Wave::Sine, Glide(hz * 2, hz, seconds * 0.3f));
  Gain(body, Perc(0.002f, seconds * 0.25f));
  Buffer dirt = WhiteNoise(seconds, seed);
  LowPass(dirt, Glide(hz * 12, hz * 3, seconds * 0.5f));
  Gain(dirt, Perc(0.001f, seconds * 0.15f));
  MixInto(body, dirt, 0, 0.8f);
  return Edges(body, 0.0005f);
}

Buffer Whoosh(float seconds, float fromHz, float toHz, std::uint32_t seed) {
  Buffer b = WhiteNoise(seconds, seed);
  BandPass(b, Glide(fromHz, toHz, seconds), 0.5f);
  // The squared sine is zero at both ends and peaks halfway, so the sound passes by without a hard
  // start.
  return Edges(Gain(b, [=](float t) { return std::pow(std::sin(kPi * std::clamp(t / seconds, 0.0f, 1.0f)), 2.0f); }));
}

Buffer Crackle(float seconds, float density, float brightHz, std::uint32_t seed, bool thinOut) {
  Buffer out(static_cast<std::size_t>(Samples(seconds)), 0);
  Buffer grains = WhiteNoise(seconds, seed);
  std::uint32_t rng = seed * 747796405u + 1;
  // Stopping 200 samples early leaves room for a whole grain; a buffer no longer than that stays
  // silent.
  for (std::size_t i = 0; i + 200 < out.size(); ++i) {
    rng = rng * 1664525u + 1013904223u;
    const float thin = thinOut ? 1 - static_cast<float>(i) / static_cast<float>(out.size()) : 1;
    // The random number, scaled to 0..1, is tested once per sample, so density / kRate gives about
    // density grains a second. Thinning halves the total on average.
    if (static_cast<float>(rng >> 8) / 16777216.0f < density * thin / kRate) {
      const float size = 0.3f + 0.7f * static_cast<float>((rng >> 4) & 0xff) / 255.0f;
      // Grains add up where they overlap. Each has faded to about a thousandth by its 200th
      // sample, so stopping there makes no click.
      for (std::size_t k = 0; k < 200; ++k) out[i + k] += grains[i + k] * size * std::exp(-static_cast<float>(k) / 30);
    }
  }
  return Edges(HighPass(out, brightHz * 0.3f), 0.0005f);
}

Buffer Rumble(float seconds, float cutoff, std::uint32_t seed) {
  Buffer b = WhiteNoise(seconds, seed);
  LowPass(b, cutoff, 0.3f);
  LowPass(b, cutoff * 1.5f);
  Buffer swell = WhiteNoise(seconds, seed + 1);  // slow, uneven loudness
  LowPass(swell, 4);
  Normalize(swell, 1);
  // With the swell between -1 and 1 the gain runs from 0.1 to 1.0. The swell takes seed + 1 so
  // that it does not follow the noise it shapes.
  for (std::size_t i = 0; i < b.size(); ++i) b[i] *= 0.55f + 0.45f * swell[i];
  return Edges(b);
}

Buffer Growl(float seconds, float fromHz, float toHz, float formant1, float formant2, std::uint32_t seed) {
  Buffer rough = WhiteNoise(seconds, seed);
  LowPass(rough, 30);
  Normalize(rough, 1);
  const Curve pitch = Glide(fromHz, toHz, seconds);
  Buffer source = Tone(seconds, Wave::Saw, [&](float t) {
    // The index is held to the last sample in case rounding goes past the end. The noise bends the
    // pitch by up to 6% either way, so 100 Hz wanders between 94 and 106.
    const auto at = std::min(rough.size() - 1, static_cast<std::size_t>(Samples(t)));
    return pitch(t) * (1 + 0.06f * rough[at]);
  });
  // Each band needs its own copy because BandPass changes the buffer it is given.
  Buffer low = source, high = source;
  BandPass(low, formant1, 0.85f);
  BandPass(high, formant2, 0.85f);
  Buffer out = Mix({{low, 1}, {high, 0.6f}});
  // Levelling first means the choice of formants does not change how hard Drive is pushed.
  return Edges(Drive(Normalize(out, 0.8f), 2));
}

}  // namespace Instruments
