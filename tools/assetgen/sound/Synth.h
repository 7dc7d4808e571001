#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// Synthesis primitives every sound and both music loops are made of: tones,
// noise, envelopes, filters and mixing, all on mono buffers at one rate.
// Noise is seeded, so every build writes the same bytes.
namespace Synth {

constexpr int kRate = 22050;
constexpr float kPi = 3.14159265358979f;

using Buffer = std::vector<float>;
// A value over time in seconds (a pitch, a cutoff, a gain).
using Curve = std::function<float(float)>;

int Samples(float seconds);
float Seconds(int samples);

enum class Wave { Sine, Triangle, Saw, Square };

// A tone whose pitch follows hz(t); saw and square are band-limited.
Buffer Tone(float seconds, Wave wave, const Curve& hz);
Buffer Tone(float seconds, Wave wave, float hz);
// Frequency modulation: a sine carrier at hz, modulated at hz * ratio with
// the modulation index index(t) (bells, chimes, metal).
Buffer Fm(float seconds, float hz, float ratio, const Curve& index);
Buffer WhiteNoise(float seconds, std::uint32_t seed);
// A plucked string (Karplus-Strong); brightness 0..1 keeps the highs longer.
Buffer PluckedString(float seconds, float hz, float brightness, std::uint32_t seed);

// Curves.
Curve Constant(float value);
// From `from` to `to` over `seconds` on an exponential path, then held.
Curve Glide(float from, float to, float seconds);
// Rises linearly over `attack`, then decays exponentially with time constant `decay`.
Curve Perc(float attack, float decay);
// Attack, decay to the sustain level, held until `release` before `length`, then released.
Curve Adsr(float length, float attack, float decay, float sustain, float release);
// A gentle pitch wobble around 1 (multiply a pitch by it).
Curve Vibrato(float rateHz, float depth, float delay);

// In-place processing; each answers its buffer for chaining.
Buffer& Gain(Buffer& b, const Curve& gain);
Buffer& Gain(Buffer& b, float gain);
// Resonant state-variable filters; the cutoff may move over time. resonance 0..1.
Buffer& LowPass(Buffer& b, const Curve& cutoff, float resonance = 0);
Buffer& LowPass(Buffer& b, float cutoff, float resonance = 0);
Buffer& HighPass(Buffer& b, float cutoff, float resonance = 0);
Buffer& BandPass(Buffer& b, const Curve& centre, float resonance);
Buffer& BandPass(Buffer& b, float centre, float resonance);
// Soft saturation (drive > 1 adds grit), level kept near the input's.
Buffer& Drive(Buffer& b, float drive);
// Short fades at both ends, so nothing starts or stops with a click.
Buffer& Edges(Buffer& b, float fadeIn = 0.002f, float fadeOut = 0.01f);
// Scales to the given peak.
Buffer& Normalize(Buffer& b, float peak);
// Takes away any constant offset (a gentle high-pass below hearing).
Buffer& RemoveDc(Buffer& b);

// Adds src into dst from `at` seconds on, growing dst when needed.
void MixInto(Buffer& dst, const Buffer& src, float at, float gain = 1);
// A loop of `seconds`: what rings on past the end is laid over the start,
// so the last sample runs on into the first. With a crossfade (for sounds
// that never stop, like fire) the start fades in under the run-on instead.
Buffer& Fold(Buffer& b, float seconds, float crossfade = 0);
// Several layers summed, each with its gain and start.
struct Layer {
  Buffer sound;
  float gain = 1;
  float at = 0;
};
Buffer Mix(std::vector<Layer> layers);
// A small reverberator: parallel damped combs into series all-passes.
// `size` 0..1 sets the decay; `spread` offsets the delays (a second ear).
class Reverb {
 public:
  explicit Reverb(float size, int spread = 0);
  float Process(float in);

 private:
  struct Line {
    std::vector<float> data;
    std::size_t at = 0;
    float filtered = 0;
  };
  std::vector<Line> combs_, allpasses_;
  float feedback_;
};
// The sound in a room: `tail` seconds longer, the reverb mixed in at `wet`.
Buffer Room(Buffer b, float size, float wet, float tail = 0.4f);

// A note's pitch: MIDI number to hertz (69 is A 440).
float Hz(float midiNote);

}  // namespace Synth
