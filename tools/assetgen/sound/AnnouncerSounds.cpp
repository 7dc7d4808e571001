// The announcer's calls: horns and drums that carry over the whole battle.
// The army's orders are bugle calls in D; the enemy's horn is lower and rougher.
#include <cmath>

#include "sound/Instruments.h"
#include "sound/SoundRecipes.h"

using namespace Synth;
using namespace Instruments;

namespace {

struct Note {
  float midi, at, seconds;
};

// A call on the horn, one note after another, with an optional drum under each.
Buffer Call(const std::vector<Note>& notes, float brightness, bool drums) {
  std::vector<Layer> layers;
  for (const Note& n : notes) {
    layers.push_back({Horn(Hz(n.midi), n.seconds, brightness), 0.8f, n.at});
    if (drums) layers.push_back({Tom(Hz(n.midi - 24), 0.5f), 0.6f, n.at});
  }
  return Room(Mix(std::move(layers)), 0.7f, 0.25f, 0.6f);
}

Buffer WaveHorn() {
  // A long war horn: a low note that bends up and swells, doubled an octave below.
  Buffer low = Horn(Hz(38), 2.2f, 0.5f);
  Buffer bend = Tone(2.2f, Wave::Saw, [](float t) { return Hz(45) * (t < 0.25f ? 0.94f + 0.06f * t / 0.25f : 1.0f); });
  LowPass(
      bend, [](float t) { return 300 + 900 * std::min(1.0f, t / 0.8f); }, 0.3f);
  Gain(bend, Adsr(2.2f, 0.2f, 0.5f, 0.8f, 0.5f));
  return Room(Mix({{bend, 0.7f}, {low, 0.6f}, {Tom(55, 0.8f), 0.5f}}), 0.8f, 0.3f, 0.8f);
}

Buffer Victory() {
  Buffer fanfare = Call({{62, 0, 0.15f}, {66, 0.15f, 0.15f}, {69, 0.3f, 0.15f}, {74, 0.45f, 1.4f}}, 1, false);
  Buffer chord =
      Mix({{Horn(Hz(62), 1.4f, 0.8f), 1}, {Horn(Hz(66), 1.4f, 0.8f), 0.8f}, {Horn(Hz(50), 1.4f, 0.8f), 0.8f}});
  std::vector<Layer> roll;  // a timpani roll into the last chord
  for (int i = 0; i < 8; ++i)
    roll.push_back({Tom(Hz(38), 0.4f), 0.25f + 0.05f * static_cast<float>(i), 0.05f * static_cast<float>(i)});
  roll.push_back({Tom(Hz(38), 1.2f), 1, 0.45f});
  return Mix({{fanfare, 1},
              {chord, 0.5f, 0.45f},
              {Mix(std::move(roll)), 0.6f},
              {Bell(Hz(86), 1.2f, 3.5f, 1.5f), 0.3f, 0.45f}});
}

Buffer Defeat() {
  Buffer fall = Call({{62, 0, 0.35f}, {61, 0.35f, 0.35f}, {60, 0.7f, 0.35f}, {55, 1.05f, 1.3f}}, 0.6f, false);
  Buffer low = Mix({{Horn(Hz(43), 1.3f, 0.4f), 1}, {Horn(Hz(46), 1.3f, 0.4f), 0.7f}});
  return Mix({{fall, 1}, {low, 0.5f, 1.05f}, {Tom(Hz(31), 1.2f), 0.8f, 1.05f}});
}

Buffer NewEnemy() {
  // An alarm: two horns a tritone apart, twice, over war drums.
  return Call({{57, 0, 0.28f}, {63, 0.3f, 0.28f}, {57, 0.6f, 0.28f}, {63, 0.9f, 0.45f}}, 0.9f, true);
}

Buffer Attack() { return Call({{62, 0, 0.12f}, {62, 0.14f, 0.12f}, {66, 0.28f, 0.12f}, {69, 0.42f, 0.6f}}, 1, true); }
Buffer Retreat() { return Call({{69, 0, 0.25f}, {66, 0.27f, 0.25f}, {62, 0.54f, 0.6f}}, 0.8f, false); }
Buffer Hold() { return Call({{66, 0, 0.35f}, {66, 0.4f, 0.6f}}, 0.8f, true); }

Buffer Pause() {
  Buffer gong = Fm(1.2f, Hz(50), 1.41f, [](float t) { return 1.2f * std::exp(-t / 0.4f); });
  Gain(gong, Perc(0.005f, 0.4f));
  return Room(gong, 0.5f, 0.25f);
}

}  // namespace

std::vector<SoundRecipe> AnnouncerSounds() {
  return {
      {"audio/announce/wave-horn.wav", WaveHorn, 0.85f}, {"audio/announce/victory.wav", Victory, 0.85f},
      {"audio/announce/defeat.wav", Defeat, 0.8f},       {"audio/announce/new-enemy.wav", NewEnemy, 0.85f},
      {"audio/announce/attack.wav", Attack, 0.8f},       {"audio/announce/retreat.wav", Retreat, 0.8f},
      {"audio/announce/hold.wav", Hold, 0.8f},           {"audio/announce/pause.wav", Pause, 0.5f},
  };
}
