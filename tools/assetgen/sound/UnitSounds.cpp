// Units coming and going: a bugle for a fresh squad, grunts for the fallen,
// a roar for a boss.
#include <cmath>

#include "sound/Instruments.h"
#include "sound/SoundRecipes.h"

using namespace Synth;
using namespace Instruments;

namespace {

Buffer TroopSpawn() {
  Buffer call = Mix({{Horn(Hz(67), 0.12f), 1}, {Horn(Hz(72), 0.35f), 1, 0.12f}});
  return Room(Mix({{call, 0.8f}, {Snare(110), 0.4f}, {Snare(111), 0.3f, 0.12f}}), 0.4f, 0.15f);
}

// A short cry falling in pitch, through "ah" then "uh" vowels, and the body's fall.
Buffer Death(float hz, float formant, std::uint32_t seed) {
  Buffer cry = Growl(0.35f, hz, hz * 0.6f, formant, formant * 2.2f, seed);
  Gain(cry, Perc(0.02f, 0.12f));
  return Mix({{cry, 0.7f}, {Thud(0.25f, 90, seed + 1), 0.6f, 0.22f}});
}

Buffer UnitDeath(int take) { return Death(210 * TakePitch(take), 700, static_cast<std::uint32_t>(112 + 7 * take)); }
Buffer EnemyDeath(int take) { return Death(120 * TakePitch(take), 500, static_cast<std::uint32_t>(114 + 7 * take)); }

Buffer BossRoar() {
  Buffer roar = Growl(1.6f, 95, 60, 450, 1100, 116);
  Gain(roar, Adsr(1.6f, 0.15f, 0.5f, 0.7f, 0.6f));
  Buffer breath = WhiteNoise(1.6f, 117);
  BandPass(breath, Glide(900, 400, 1.4f), 0.4f);
  Gain(breath, Adsr(1.6f, 0.2f, 0.5f, 0.6f, 0.6f));
  return Room(Mix({{roar, 1}, {breath, 0.25f}, {Thud(0.6f, 45, 118), 0.5f}}), 0.7f, 0.25f, 0.5f);
}

Buffer Formation() {
  // A marching snare: two quick taps and a stroke, as the squads take their places.
  return Mix({{Snare(119), 0.6f}, {Snare(120), 0.6f, 0.1f}, {Snare(121), 1, 0.2f}, {Tom(110, 0.4f), 0.6f, 0.2f}});
}

}  // namespace

std::vector<SoundRecipe> UnitSounds() {
  return Join({Takes("audio/battle/unit-death", 3, UnitDeath, 0.6f),
               Takes("audio/battle/enemy-death", 3, EnemyDeath, 0.6f),
               {
                   {"audio/battle/troop-spawn.wav", TroopSpawn, 0.55f},
                   {"audio/battle/boss-roar.wav", BossRoar, 0.9f},
                   {"audio/battle/formation.wav", Formation, 0.6f},
               }});
}
