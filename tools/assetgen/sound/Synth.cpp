/*
 * Generators such as Tone and WhiteNoise make a fresh buffer, the in-place processors shape it,
 * and Mix and Room combine the results into a new one. Curves tie these together: they are plain
 * functions of time, asked once per sample with the seconds since the buffer's start, so an
 * envelope has to be written for the length of the buffer it shapes. Filters start from rest on
 * each call; only a Reverb object carries its state from one call of Process to the next.
 */
#include "sound/Synth.h"

#include <algorithm>
#include <cmath>

namespace Synth {
namespace {

// The step a naive saw or square takes at its wrap, smoothed over one sample.
float PolyBlep(float t, float dt) {
  // The correction runs from -1 to 0 in the step after the wrap and from 0 to 1 in the step before
  // it. Subtracted from a saw that jumps from 1 to -1, it brings both sides of the jump to 0.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

float WaveAt(Wave wave, float phase, float dt) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(2 * kPi * phase);
    case Wave::Triangle:
      // Starts at its top: phase 0 gives 1, 0.5 gives -1. It has corners but no jumps, so it goes
      // without the correction.
      return 4 * std::abs(phase - 0.5f) - 1;
    case Wave::Saw:
      return 2 * phase - 1 - PolyBlep(phase, dt);
    case Wave::Square: {
      // The square also jumps at mid-cycle. Shifting the phase by half puts that fall at a wrap of
      // its own, corrected with the opposite sign to the rise at 0.
      const float half = std::fmod(phase + 0.5f, 1.0f);
      return (phase < 0.5f ? 1.0f : -1.0f) + PolyBlep(phase, dt) - PolyBlep(half, dt);
    }
  }
  return 0;
}

struct Lcg {
  std::uint32_t state;
  float Next() {
    state = state * 1664525u + 1013904223u;
    // The low 8 bits, the least random of such a generator, are dropped. The 24 left fit a float
    // exactly and map to -1 up to just under 1.
    return static_cast<float>(state >> 8) / 8388608.0f - 1;
  }
};

// The state-variable filter (trapezoidal form), stable up to near Nyquist.
struct Svf {
  float ic1 = 0, ic2 = 0;
  struct Out {
    float low, band, high;
  };
  Out Step(float in, float cutoff, float resonance) {
    // The tangent below runs to infinity at half the sample rate, so the cutoff stops at 9922.5
    // Hz.
    const float fc = std::clamp(cutoff, 10.0f, kRate * 0.45f);
    const float g = std::tan(kPi * fc / kRate);
    // Damping: resonance 0 gives 2 (no peak), 1 gives 0.1. It stays above zero, so the filter
    // rings but dies away.
    const float k = 2 - 1.9f * std::clamp(resonance, 0.0f, 1.0f);
    const float a1 = 1 / (1 + g * (g + k));
    const float a2 = g * a1;
    const float a3 = g * a2;
    const float v3 = in - ic2;
    const float v1 = a1 * ic1 + a2 * v3;
    const float v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    return {v2, v1, in - k * v1 - v2};
  }
};

template <class Pick>
Buffer& Filter(Buffer& b, const Curve& cutoff, float resonance, Pick pick) {
  Svf f;
  for (std::size_t i = 0; i < b.size(); ++i) {
    b[i] = pick(f.Step(b[i], cutoff(Seconds(static_cast<int>(i))), resonance));
  }
  return b;
}

}  // namespace

// Negative times become 0, so the casts to size_t elsewhere cannot wrap to huge lengths.
int Samples(float seconds) { return std::max(0, static_cast<int>(std::lround(seconds * kRate))); }
float Seconds(int samples) { return static_cast<float>(samples) / kRate; }

Buffer Tone(float seconds, Wave wave, const Curve& hz) {
  Buffer b(static_cast<std::size_t>(Samples(seconds)));
  // The phase is summed step by step, not computed as hz * t, so a moving pitch bends the wave
  // without breaking it. A double keeps rounding from drifting over long tones.
  double phase = 0;
  for (std::size_t i = 0; i < b.size(); ++i) {
    // Under half a cycle per sample, so PolyBlep's windows before and after the wrap never
    // overlap.
    const float dt = std::clamp(hz(Seconds(static_cast<int>(i))) / kRate, 0.0f, 0.49f);
    b[i] = WaveAt(wave, static_cast<float>(phase), dt);
    phase += dt;
    phase -= std::floor(phase);
  }
  return b;
}

Buffer Tone(float seconds, Wave wave, float hz) { return Tone(seconds, wave, Constant(hz)); }

Buffer Fm(float seconds, float hz, float ratio, const Curve& index) {
  Buffer b(static_cast<std::size_t>(Samples(seconds)));
  for (std::size_t i = 0; i < b.size(); ++i) {
    const float t = Seconds(static_cast<int>(i));
    const float mod = index(t) * std::sin(2 * kPi * hz * ratio * t);
    b[i] = std::sin(2 * kPi * hz * t + mod);
  }
  return b;
}

Buffer WhiteNoise(float seconds, std::uint32_t seed) {
  Buffer b(static_cast<std::size_t>(Samples(seconds)));
  // The multiplication sends neighbouring seeds, such as 51 and 52, to states far apart.
  Lcg rng{seed * 2654435761u + 1};
  for (float& s : b) s = rng.Next();
  return b;
}

Buffer PluckedString(float seconds, float hz, float brightness, std::uint32_t seed) {
  Buffer b(static_cast<std::size_t>(Samples(seconds)));
  // The line's length sets the pitch in whole samples: 440 Hz gives 50.1, cut to 50. At least 2,
  // so each sample has a different neighbour to be averaged with.
  const auto period = static_cast<std::size_t>(std::max(2.0f, kRate / hz));
  std::vector<float> line(period);
  Lcg rng{seed * 2246822519u + 7};
  float smooth = 0;
  for (float& s : line) {  // a soft excitation: lowpassed noise
    smooth += (rng.Next() - smooth) * (0.3f + 0.6f * brightness);
    s = smooth;
  }
  // At 0.5 each pass averages neighbours evenly and dulls the string fast; at 0.99 it hardly
  // smooths at all.
  const float keep = 0.5f + 0.49f * std::clamp(brightness, 0.0f, 1.0f);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const std::size_t at = i % period;
    const float next = line[(at + 1) % period];
    b[i] = line[at];
    // The loss is per pass round the line, so high notes, with more passes a second, die sooner.
    line[at] = 0.996f * (keep * line[at] + (1 - keep) * next);
  }
  return RemoveDc(b);
}

Curve Constant(float value) {
  return [value](float) { return value; };
}

Curve Glide(float from, float to, float seconds) {
  return [=](float t) {
    const float u = seconds > 0 ? std::clamp(t / seconds, 0.0f, 1.0f) : 1;
    // Equal times multiply by equal ratios: 500 to 3000 stands near 1225 halfway. Both ends must
    // therefore be above zero.
    return from * std::pow(to / from, u);
  };
}

Curve Perc(float attack, float decay) {
  return [=](float t) { return t < attack ? t / attack : std::exp(-(t - attack) / decay); };
}

Curve Adsr(float length, float attack, float decay, float sustain, float release) {
  return [=](float t) {
    // `decay` is a time constant: after that long, about 37% of the way down to sustain is still
    // left.
    float level = t < attack ? t / attack : sustain + (1 - sustain) * std::exp(-(t - attack) / decay);
    const float releaseAt = length - release;
    // Scales whatever level has been reached, so the release starts without a jump even when the
    // decay is unfinished.
    if (t > releaseAt) level *= std::max(0.0f, 1 - (t - releaseAt) / release);
    return level;
  };
}

Curve Vibrato(float rateHz, float depth, float delay) {
  return [=](float t) {
    // No wobble until `delay`, then it deepens to full over 0.3 s.
    const float amount = std::clamp((t - delay) / 0.3f, 0.0f, 1.0f) * depth;
    return 1 + amount * std::sin(2 * kPi * rateHz * t);
  };
}

Buffer& Gain(Buffer& b, const Curve& gain) {
  for (std::size_t i = 0; i < b.size(); ++i) b[i] *= gain(Seconds(static_cast<int>(i)));
  return b;
}

Buffer& Gain(Buffer& b, float gain) {
  for (float& s : b) s *= gain;
  return b;
}

Buffer& LowPass(Buffer& b, const Curve& cutoff, float resonance) {
  return Filter(b, cutoff, resonance, [](Svf::Out o) { return o.low; });
}
Buffer& LowPass(Buffer& b, float cutoff, float resonance) { return LowPass(b, Constant(cutoff), resonance); }
Buffer& HighPass(Buffer& b, float cutoff, float resonance) {
  return Filter(b, Constant(cutoff), resonance, [](Svf::Out o) { return o.high; });
}
Buffer& BandPass(Buffer& b, const Curve& centre, float resonance) {
  return Filter(b, centre, resonance, [](Svf::Out o) { return o.band; });
}
Buffer& BandPass(Buffer& b, float centre, float resonance) { return BandPass(b, Constant(centre), resonance); }

Buffer& Drive(Buffer& b, float drive) {
  // Makes an input of 1 come out as 1 while quieter samples are lifted: at drive 3, 0.5 becomes
  // about 0.91.
  const float norm = 1 / std::tanh(drive);
  for (float& s : b) s = std::tanh(s * drive) * norm;
  return b;
}

Buffer& Edges(Buffer& b, float fadeIn, float fadeOut) {
  // At least one sample, which avoids a division by zero; even a fade of 0 silences the first and
  // last sample.
  const auto in = static_cast<std::size_t>(std::max(1, Samples(fadeIn)));
  const auto out = static_cast<std::size_t>(std::max(1, Samples(fadeOut)));
  for (std::size_t i = 0; i < b.size(); ++i) {
    float g = 1;
    if (i < in) g = static_cast<float>(i) / static_cast<float>(in);
    const std::size_t fromEnd = b.size() - 1 - i;
    // The smaller gain wins where the fades overlap in a short buffer.
    if (fromEnd < out) g = std::min(g, static_cast<float>(fromEnd) / static_cast<float>(out));
    b[i] *= g;
  }
  return b;
}

Buffer& Normalize(Buffer& b, float peak) {
  float top = 0;
  for (float s : b) top = std::max(top, std::abs(s));
  // Silence is left as it is, since there is no peak to divide by.
  return top > 0 ? Gain(b, peak / top) : b;
}

Buffer& RemoveDc(Buffer& b) {
  float x1 = 0, y1 = 0;
  const float r = 1 - 2 * kPi * 12.0f / kRate;  // a pole at 12 Hz
  for (float& s : b) {
    // The difference cancels a steady input, and the fed-back part keeps everything well above 12
    // Hz. An offset present from the first sample takes about 13 ms to fade by two thirds.
    const float y = s - x1 + r * y1;
    x1 = s;
    y1 = y;
    s = y;
  }
  return b;
}

void MixInto(Buffer& dst, const Buffer& src, float at, float gain) {
  const auto start = static_cast<std::size_t>(Samples(at));
  if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0);
  for (std::size_t i = 0; i < src.size(); ++i) dst[start + i] += src[i] * gain;
}

Buffer& Fold(Buffer& b, float seconds, float crossfade) {
  const auto length = static_cast<std::size_t>(Samples(seconds));
  const auto fade = std::min(length, static_cast<std::size_t>(Samples(crossfade)));
  // Padded with silence so the crossfade can read `fade` samples past the loop's end even from a
  // short sound.
  b.resize(std::max(b.size(), length + fade), 0);
  for (std::size_t i = 0; i < fade; ++i) {  // equal power, as both sides are full and unrelated
    // The first sample is nearly all run-on, which follows the loop's last sample; the start then
    // takes over. Squared gains sum to 1. Anything beyond the crossfade is dropped.
    const float u = (static_cast<float>(i) + 0.5f) / static_cast<float>(fade);
    b[i] = b[i] * std::sin(u * kPi / 2) + b[length + i] * std::cos(u * kPi / 2);
  }
  if (fade == 0) {
    // The modulo lets a long tail wrap more than once: with a loop of 100 samples, sample 250
    // lands on 50.
    for (std::size_t i = length; i < b.size(); ++i) b[i % length] += b[i];
  }
  b.resize(length);
  return b;
}

Buffer Mix(std::vector<Layer> layers) {
  Buffer out;
  // Grows to the latest end among the layers. The sum is not scaled and may pass 1, so levels are
  // settled by a later Normalize.
  for (const Layer& l : layers) MixInto(out, l.sound, l.at, l.gain);
  return out;
}

// Feedback lies between 0.7 and 0.98, below 1, so the echoes always die out.
Reverb::Reverb(float size, int spread) : feedback_(0.7f + 0.28f * std::clamp(size, 0.0f, 1.0f)) {
  // Mutually prime delays (in samples at this rate) keep the echoes from lining up.
  for (int d : {617, 677, 733, 797, 859, 919})
    combs_.push_back({std::vector<float>(static_cast<std::size_t>(d + spread))});
  for (int d : {277, 119, 47}) allpasses_.push_back({std::vector<float>(static_cast<std::size_t>(d + spread / 3))});
}

float Reverb::Process(float in) {
  float out = 0;
  for (Line& c : combs_) {
    const float delayed = c.data[c.at];
    // This smoothing passes steady values unchanged, so the feedback alone sets how long the lows
    // last.
    c.filtered = delayed * 0.7f + c.filtered * 0.3f;  // highs die sooner
    // Written only after the old value is read, so each echo returns after the line's full length.
    c.data[c.at] = in + c.filtered * feedback_;
    c.at = (c.at + 1) % c.data.size();
    out += delayed;
  }
  out /= static_cast<float>(combs_.size());
  for (Line& a : allpasses_) {
    const float delayed = a.data[a.at];
    a.data[a.at] = out + delayed * 0.5f;
    a.at = (a.at + 1) % a.data.size();
    out = delayed - out * 0.5f;
  }
  return out;
}

Buffer Room(Buffer b, float size, float wet, float tail) {
  // The added silence gives the reverb time to ring after the sound has ended.
  b.resize(b.size() + static_cast<std::size_t>(Samples(tail)), 0);
  Reverb reverb(size);
  for (float& s : b) s = s * (1 - wet) + reverb.Process(s) * wet * 2;
  // Brings whatever still rings at the end down to zero, over at most the last 0.15 s.
  Edges(b, 0.0005f, std::min(tail, 0.15f));
  return b;
}

// Twelve steps double the pitch: 81 gives 880.
float Hz(float midiNote) { return 440.0f * std::pow(2.0f, (midiNote - 69) / 12); }

}  // namespace Synth
