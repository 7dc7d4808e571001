// Attacks: noise bursts shaped into blades, strings, air and stone. Each is
// short, because dozens sound at once in a big fight.
#include <cmath>

#include "sound/Instruments.h"
#include "sound/SoundRecipes.h"

using namespace Synth;
using namespace Instruments;

namespace {

// Metal on metal: an inharmonic ring with a bright scrape on top.
Buffer Clang(float hz, float seconds, std::uint32_t seed) {
  // The modulation depth falls from 3 at the start to about 1.1 after 0.05 s and 0.4 after 0.1 s,
  // so the strike is harsh and the ring that remains is purer. The ratio 1.41 isn't a whole
  // number, which keeps the overtones out of tune with the note, as in struck metal.
  Buffer ring = Fm(seconds, hz, 1.41f, [](float t) { return 3 * std::exp(-t / 0.05f); });
  Edges(Gain(ring, Perc(0.001f, seconds * 0.25f)));
  Buffer scrape = WhiteNoise(0.15f, seed);
  BandPass(scrape, 4200, 0.4f);
  Edges(Gain(scrape, Perc(0.001f, 0.035f)));
  return Mix({{ring, 0.6f}, {scrape, 0.7f}});
}

// Two clangs and a thud share the factor p, so a take shifts the whole blow and keeps the
// intervals within it. It uses the seeds from `seed` to seed + 2: 20 to 22 for take 0, 27 to 29
// for take 1. The step of 7 keeps one take's noise from repeating in the next.
Buffer SwordHit(int take) {
  const float p = TakePitch(take);
  const auto seed = static_cast<std::uint32_t>(20 + 7 * take);
  return Mix({{Clang(1250 * p, 0.35f, seed), 1},
              {Clang(1730 * p, 0.25f, seed + 1), 0.5f},
              {Thud(0.12f, 160 * p, seed + 2), 0.2f}});
}

// The take's pitch moves the thud alone; the crackle keeps its range and varies by its seed.
Buffer ClubHit(int take) {
  const auto seed = static_cast<std::uint32_t>(23 + 7 * take);
  return Mix({{Thud(0.25f, 90 * TakePitch(take), seed), 1}, {Crackle(0.15f, 300, 2500, seed + 1), 0.4f}});
}

Buffer ArrowShot() {
  // The bowstring's snap: a short falling tone over a soft thump, then the arrow's air.
  Buffer string = Tone(0.2f, Wave::Triangle, Glide(240, 150, 0.05f));
  Edges(Gain(string, Perc(0.001f, 0.04f)));
  Buffer flight = Whoosh(0.22f, 3500, 1800, 26);
  return Mix({{string, 1}, {Thud(0.1f, 110, 25), 0.5f}, {flight, 0.3f, 0.02f}});
}

// A falling knock for the wood and a dull noise burst for the impact, both over within a fraction
// of a second. AxeThrow() borrows take 0 as its landing, so a change here is heard there too.
Buffer ArrowHit(int take) {
  const float p = TakePitch(take);
  Buffer knock = Tone(0.12f, Wave::Sine, Glide(420 * p, 200 * p, 0.03f));
  Gain(knock, Perc(0.0005f, 0.025f));
  Buffer thunk = WhiteNoise(0.08f, static_cast<std::uint32_t>(27 + 7 * take));
  LowPass(thunk, 1800);
  Gain(thunk, Perc(0.0005f, 0.015f));
  return Mix({{knock, 0.8f}, {thunk, 0.7f}});
}

// The thud comes at 0.15 s, just before the 0.18 s whoosh ends, so the thrust runs straight into
// its hit.
Buffer SpearThrust() { return Mix({{Whoosh(0.18f, 900, 3500, 28), 0.9f}, {Thud(0.15f, 160, 29), 0.7f, 0.15f}}); }

Buffer LanceCharge() {
  std::vector<Layer> hooves;
  // Start times of the hoofbeats, with uneven gaps of 0.12, 0.09, 0.15, 0.09 and 0.15 s for a
  // gallop. The loop reads six entries, so both must change together.
  const float at[] = {0, 0.12f, 0.21f, 0.36f, 0.45f, 0.6f};
  for (int i = 0; i < 6; ++i) {
    // Even and odd beats alternate between 110 and 120, and the level climbs from 0.5 to 0.9 as
    // the rider nears.
    hooves.push_back({Thud(0.1f, 110 + 10 * static_cast<float>(i % 2), 30 + static_cast<std::uint32_t>(i)),
                      0.5f + 0.08f * static_cast<float>(i), at[i]});
  }
  Buffer run = Mix(std::move(hooves));
  // The last hoof falls at 0.6 s; the whoosh runs from 0.55 to 0.9 s and the clang strikes at 0.82
  // s, inside it.
  return Mix({{run, 0.8f}, {Whoosh(0.35f, 700, 2800, 37), 0.8f, 0.55f}, {Clang(640, 0.3f, 38), 0.6f, 0.82f}});
}

Buffer CatapultLaunch() {
  // The pitch wobbles between 30 and 80 Hz seven times a second, slow enough to be heard as
  // straining wood.
  Buffer creak = Tone(0.35f, Wave::Saw, [](float t) { return 55 + 25 * std::sin(2 * kPi * 7 * t); });
  BandPass(creak, 700, 0.7f);
  Gain(creak, Perc(0.1f, 0.12f));
  Buffer arm = Thud(0.3f, 70, 39);
  // The arm strikes at 0.3 s, as the 0.35 s creak dies away, and the stone's air follows 0.02 s
  // later.
  return Mix({{creak, 0.5f}, {arm, 1, 0.3f}, {Whoosh(0.45f, 300, 1200, 40), 0.6f, 0.32f}});
}

Buffer BoulderImpact() {
  // The debris waits 0.03 s so that the boom's attack stands alone.
  Buffer boom = Thud(0.7f, 48, 41);
  Buffer debris = Crackle(0.8f, 120, 3000, 42);
  return Room(Mix({{boom, 1}, {debris, 0.5f, 0.03f}, {Rumble(0.6f, 200, 43), 0.4f}}), 0.5f, 0.15f, 0.3f);
}

// Three quick stages: the latch at once, the string 0.01 s later and the bolt's air at 0.03 s.
Buffer Crossbow() {
  Buffer latch = Tone(0.03f, Wave::Square, 1900);
  Gain(latch, Perc(0.0005f, 0.006f));
  Buffer snap = Instruments::Pluck(Hz(62), 0.18f, 0.95f, 44);
  return Mix({{latch, 0.5f}, {snap, 0.9f, 0.01f}, {Whoosh(0.2f, 6000, 2500, 45), 0.5f, 0.03f}});
}

Buffer AxeThrow() {
  Buffer spin = Whoosh(0.5f, 900, 1600, 46);
  // The squared sine peaks 11 times a second, about every 0.09 s, one beat for each pass of the
  // blade. The floor of 0.35 keeps the air audible between beats.
  Gain(spin, [](float t) { return 0.35f + 0.65f * std::pow(std::abs(std::sin(kPi * 11 * t)), 2.0f); });
  return Mix({{spin, 1}, {ArrowHit(0), 0.7f, 0.48f}});
}

Buffer SparkZap() {
  Buffer arc =
      Tone(0.3f, Wave::Saw, [](float t) { return 180 + 140 * std::sin(2 * kPi * 37 * t) * std::sin(2 * kPi * 5 * t); });
  HighPass(arc, 500);
  Gain(arc, Perc(0.002f, 0.1f));
  Buffer fizz = Crackle(0.3f, 900, 6000, 47);
  // Drive comes after the envelope, so it acts most on the loud start and less on the fading tail.
  return Mix({{Drive(arc, 3), 0.6f}, {fizz, 0.6f}});
}

Buffer FireWhoosh() {
  Buffer flame = WhiteNoise(0.8f, 48);
  LowPass(flame, Glide(600, 2500, 0.25f), 0.3f);
  // A straight rise over 0.08 s multiplied by a decay: about 0.77 at 0.08 s and 0.07 at the end of
  // the 0.8 s buffer.
  Gain(flame, [](float t) { return std::min(1.0f, t / 0.08f) * std::exp(-t / 0.3f); });
  return Mix({{flame, 1}, {Crackle(0.7f, 200, 3500, 49), 0.5f, 0.05f}});
}

}  // namespace

std::vector<SoundRecipe> WeaponSounds() {
  // The hits come in three takes, and their functions take the take's number; the others have a
  // single version and no parameter, so they are listed directly. Join makes one list of both
  // kinds.
  return Join({Takes("audio/battle/sword-hit", 3, SwordHit, 0.7f),
               Takes("audio/battle/club-hit", 3, ClubHit, 0.75f),
               Takes("audio/battle/arrow-hit", 3, ArrowHit, 0.6f),
               {
                   {"audio/battle/arrow-shot.wav", ArrowShot, 0.6f},
                   {"audio/battle/spear-thrust.wav", SpearThrust, 0.65f},
                   {"audio/battle/lance-charge.wav", LanceCharge, 0.75f},
                   {"audio/battle/catapult-launch.wav", CatapultLaunch, 0.75f},
                   {"audio/battle/boulder-impact.wav", BoulderImpact, 0.85f},
                   {"audio/battle/crossbow.wav", Crossbow, 0.6f},
                   {"audio/battle/axe-throw.wav", AxeThrow, 0.65f},
                   {"audio/battle/spark-zap.wav", SparkZap, 0.6f},
                   {"audio/battle/fire-whoosh.wav", FireWhoosh, 0.7f},
               }});
}
