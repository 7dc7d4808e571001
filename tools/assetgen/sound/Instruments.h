#pragma once

#include <cstdint>
#include <vector>

#include "sound/Synth.h"

// Voices shared by the sound effects and the music: one brass, one set of
// bells, one set of drums, so the whole game sounds played by one band.
namespace Instruments {

using Synth::Buffer;

// A brass horn: detuned saws whose filter opens with the breath, a late vibrato.
Buffer Horn(float hz, float seconds, float brightness = 1);
// A struck bell or chime: FM with a decaying index; `ratio` sets its metal.
Buffer Bell(float hz, float seconds, float ratio = 3.5f, float strike = 2.5f);
// A plucked string with a little body.
Buffer Pluck(float hz, float seconds, float brightness = 0.6f, std::uint32_t seed = 1);
// A soft flute: sine and a breath of noise, with vibrato.
Buffer Flute(float hz, float seconds);
// A round bass: triangle and a filtered saw.
Buffer Bass(float hz, float seconds, float bite = 0.3f);
// A warm chord pad: detuned saws under a slow filter, fading in over 0.6 s
// and out over the last second, so pads in a row overlap smoothly.
Buffer Pad(const std::vector<float>& hz, float seconds);

// Drums.
Buffer Kick(float punch = 1);
Buffer Snare(std::uint32_t seed = 3);
Buffer HiHat(bool open, std::uint32_t seed = 5);
Buffer Tom(float hz, float seconds = 0.5f);
Buffer Shaker(std::uint32_t seed = 9);

// Noises the battle is made of.
// A dull hit: a falling sine thump over lowpassed noise.
Buffer Thud(float seconds, float hz, std::uint32_t seed);
// Air moving: bandpassed noise sweeping from one pitch to another, swelling and fading.
Buffer Whoosh(float seconds, float fromHz, float toHz, std::uint32_t seed);
// Grains of debris or fire: `density` short clicks a second, thinning out
// towards the end unless `thinOut` is false.
Buffer Crackle(float seconds, float density, float brightHz, std::uint32_t seed, bool thinOut = true);
// A low roll of noise with a slow, uneven swell (thunder, quakes, collapses).
Buffer Rumble(float seconds, float cutoff, std::uint32_t seed);
// A voice-like growl: a saw through two vowel formants, pitch from..to.
Buffer Growl(float seconds, float fromHz, float toHz, float formant1, float formant2, std::uint32_t seed);

}  // namespace Instruments
