// The music loops: a calm one for the menus (D major, pad, plucked harp,
// flute), a driving one for the battles of men and orcs (D minor, war
// drums, bass ostinato, horns) and a wilder one for the elven and
// elemental lands (E minor, toms in threes, flute and bells over a pad).
#include "sound/Music.h"

#include "sound/Instruments.h"
#include "sound/Song.h"

using namespace Synth;
using namespace Instruments;

namespace {

struct Chord {
  int root;  // pitch class, 0 = C
  bool minor;
};

struct Note {
  float beat, midi, beats;
};

// Pitch classes.
constexpr int C = 0, D = 2, E = 4, G = 7, A = 9, Bb = 10, B = 11;

std::vector<float> Home() {
  Song song(84, 16);
  const Chord chords[8] = {{D, false}, {A, false}, {B, true},  {G, false},
                           {E, true},  {A, false}, {D, false}, {A, false}};
  const Note melody[] = {
      {0, 78, 1},    {1, 81, 1},       {2, 86, 1.5f},  {3.5f, 85, 0.5f},  {4, 83, 1},  {5, 81, 2},  {7, 76, 1},
      {8, 78, 1.5f}, {9.5f, 74, 0.5f}, {10, 78, 1},    {11, 83, 1},       {12, 81, 2}, {14, 79, 1}, {15, 78, 1},
      {16, 76, 1},   {17, 79, 1},      {18, 83, 1.5f}, {19.5f, 81, 0.5f}, {20, 79, 1}, {21, 78, 1}, {22, 76, 2},
      {24, 78, 1},   {25, 81, 1},      {26, 86, 1},    {27, 78, 1},       {28, 76, 3}};
  const int arp[8] = {0, 2, 3, 1, 2, 3, 1, 2};  // into the triad plus its octave
  for (int bar = 0; bar < song.Bars(); ++bar) {
    const Chord& c = chords[bar % 8];
    const float at = static_cast<float>(bar * 4);
    const auto pad = Triad(c.root, c.minor, 50);
    std::vector<float> padHz;
    for (float m : pad) padHz.push_back(Hz(m));
    song.Add(Pad(padHz, song.Seconds(5) + 0.5f), at - 1, 0.3f, 0, 0.4f);
    song.Add(Bass(Hz(static_cast<float>(38 + (c.root - D + 12) % 12)), song.Seconds(3), 0.1f), at, 0.5f, 0, 0.05f);
    song.Add(Bass(Hz(static_cast<float>(45 + (c.root - D + 12) % 12)), song.Seconds(1), 0.1f), at + 3, 0.35f, 0, 0.05f);
    const auto harp = Triad(c.root, c.minor, 62);
    for (int step = 0; step < 8; ++step) {
      const float midi = arp[step] == 3 ? harp[0] + 12 : harp[static_cast<std::size_t>(arp[step])];
      song.Add(Pluck(Hz(midi), 1.2f, 0.55f, static_cast<std::uint32_t>(bar * 8 + step)),
               at + 0.5f * static_cast<float>(step), step == 0 ? 0.34f : 0.26f, 0.35f, 0.35f);
    }
    if (bar >= 4) {  // a soft pulse joins after the opening
      song.Add(Kick(0.5f), at, 0.3f, 0, 0);
      song.Add(Kick(0.5f), at + 2.5f, 0.2f, 0, 0);
      for (int off = 0; off < 4; ++off)
        song.Add(Shaker(static_cast<std::uint32_t>(bar * 4 + off)), at + off + 0.5f, 0.12f, -0.4f, 0.1f);
    }
    if (bar < 8 && bar % 2 == 0) song.Add(Bell(Hz(harp[0] + 12), 2.0f, 3.5f, 1.2f), at, 0.16f, -0.3f, 0.6f);
  }
  for (const Note& n : melody)
    song.Add(Flute(Hz(n.midi), song.Seconds(n.beats) + 0.1f), 32 + n.beat, 0.32f, -0.15f, 0.45f);
  return song.Finish(0.7f, 0.5f);  // the calm loop stays under the battle one
}

std::vector<float> Battle() {
  Song song(120, 24);
  const Chord chords[8] = {{D, true}, {D, true}, {Bb, false}, {C, false}, {D, true}, {D, true}, {G, true}, {A, false}};
  const Note melody[] = {
      {0, 69, 1.5f},     {1.5f, 65, 0.5f}, {2, 62, 1},  {3, 65, 1},     {4, 69, 2},        {6, 74, 2},  {8, 74, 1.5f},
      {9.5f, 72, 0.5f},  {10, 70, 1},      {11, 69, 1}, {12, 67, 2},    {14, 64, 1},       {15, 67, 1}, {16, 69, 1.5f},
      {17.5f, 65, 0.5f}, {18, 62, 1},      {19, 69, 1}, {20, 74, 1.5f}, {21.5f, 76, 0.5f}, {22, 77, 2}, {24, 74, 1},
      {25, 70, 1},       {26, 67, 1},      {27, 70, 1}, {28, 69, 3},    {31, 73, 1}};
  const int ostinato[4] = {0, 2, 3, 2};
  for (int bar = 0; bar < song.Bars(); ++bar) {
    const Chord& c = chords[bar % 8];
    const float at = static_cast<float>(bar * 4);
    const bool fill = bar % 8 == 7;
    // Drums: kick on one and three (and the and of two), snare on the backbeat, eighth hats.
    song.Add(Kick(), at, 0.7f, 0, 0);
    song.Add(Kick(), at + 1.5f, 0.5f, 0, 0);
    song.Add(Kick(), at + 2, 0.65f, 0, 0);
    song.Add(Snare(static_cast<std::uint32_t>(bar)), at + 1, 0.45f, 0.1f, 0.25f);
    song.Add(Snare(static_cast<std::uint32_t>(bar + 50)), at + 3, 0.45f, 0.1f, 0.25f);
    for (int e = 0; e < 8; ++e) {
      if (fill && e >= 4) break;
      song.Add(HiHat(e == 7, static_cast<std::uint32_t>(bar * 8 + e)), at + 0.5f * static_cast<float>(e),
               e % 2 ? 0.12f : 0.18f, 0.35f, 0.05f);
    }
    song.Add(Tom(Hz(33), 0.9f), at, 0.45f, -0.2f, 0.3f);  // the war drum under every bar
    if (fill) {
      const float toms[8] = {50, 50, 47, 47, 43, 43, 38, 38};
      for (int s = 0; s < 8; ++s)
        song.Add(Tom(Hz(toms[s]), 0.35f), at + 2 + 0.25f * static_cast<float>(s), 0.4f,
                 -0.5f + 0.14f * static_cast<float>(s), 0.3f);
    }
    // Bass in eighths, octave jumps on the offbeats.
    const float bassRoot = static_cast<float>(38 + (c.root - D + 12) % 12);
    for (int e = 0; e < 8; ++e) {
      song.Add(Bass(Hz(bassRoot + (e % 2 ? 12.0f : 0.0f)), song.Seconds(0.45f), 0.6f),
               at + 0.5f * static_cast<float>(e), 0.4f, 0, 0);
    }
    // A plucked string ostinato in sixteenths.
    const auto strings = Triad(c.root, c.minor, 57);
    for (int s = 0; s < 16; ++s) {
      const int pick = ostinato[s % 4];
      const float midi = pick == 3 ? strings[0] + 12 : strings[static_cast<std::size_t>(pick)];
      song.Add(Pluck(Hz(midi), 0.3f, 0.5f, static_cast<std::uint32_t>(bar * 16 + s)),
               at + 0.25f * static_cast<float>(s), s % 4 == 0 ? 0.22f : 0.15f, -0.45f, 0.2f);
    }
    // Horn chords: stabs while the tune is away, held under it.
    const auto brass = Triad(c.root, c.minor, 50);
    for (float m : brass) {
      if (bar < 8) {
        song.Add(Horn(Hz(m), song.Seconds(0.9f), 0.7f), at, 0.14f, 0.3f, 0.35f);
        song.Add(Horn(Hz(m), song.Seconds(0.45f), 0.7f), at + 2.5f, 0.1f, 0.3f, 0.35f);
      } else {
        song.Add(Horn(Hz(m), song.Seconds(3.9f), 0.4f), at, 0.08f, 0.3f, 0.4f);
      }
    }
  }
  for (const Note& n : melody) {  // the tune twice: alone, then doubled by a bell an octave up
    song.Add(Horn(Hz(n.midi), song.Seconds(n.beats), 1), 32 + n.beat, 0.3f, -0.1f, 0.35f);
    song.Add(Horn(Hz(n.midi), song.Seconds(n.beats), 1), 64 + n.beat, 0.3f, -0.1f, 0.35f);
    song.Add(Bell(Hz(n.midi + 12), song.Seconds(n.beats) + 0.4f, 3.5f, 1.2f), 64 + n.beat, 0.12f, 0.2f, 0.4f);
  }
  return song.Finish(0.6f, 0.85f);
}

std::vector<float> BattleElves() {
  Song song(132, 24);
  const Chord chords[8] = {{E, true}, {C, false}, {D, false}, {B, true}, {E, true}, {C, false}, {A, true}, {B, false}};
  const Note melody[] = {{0, 76, 1},        {1, 79, 0.5f}, {1.5f, 81, 0.5f}, {2, 83, 2},        {4, 84, 1},
                         {5, 83, 1},        {6, 79, 2},    {8, 81, 1.5f},    {9.5f, 79, 0.5f},  {10, 78, 1},
                         {11, 74, 1},       {12, 78, 3},   {15, 71, 1},      {16, 76, 1},       {17, 79, 0.5f},
                         {17.5f, 81, 0.5f}, {18, 83, 2},   {20, 88, 1.5f},   {21.5f, 86, 0.5f}, {22, 84, 2},
                         {24, 81, 1},       {25, 84, 1},   {26, 83, 1},      {27, 78, 1},       {28, 76, 4}};
  for (int bar = 0; bar < song.Bars(); ++bar) {
    const Chord& c = chords[bar % 8];
    const float at = static_cast<float>(bar * 4);
    const bool fill = bar % 8 == 7;
    // Toms in a three-against-four gallop, a kick on the bar, a rim on four.
    song.Add(Kick(), at, 0.65f, 0, 0);
    song.Add(Kick(0.8f), at + 2.5f, 0.45f, 0, 0);
    for (int t = 0; t < 6; ++t)
      song.Add(Tom(Hz(t % 3 == 0 ? 40.0f : 45.0f), 0.4f), at + 0.75f * static_cast<float>(t), t % 3 == 0 ? 0.4f : 0.24f,
               t % 2 ? 0.35f : -0.35f, 0.25f);
    song.Add(Snare(static_cast<std::uint32_t>(bar + 7)), at + 3, fill ? 0.5f : 0.3f, 0.15f, 0.3f);
    for (int e = 0; e < 8; ++e)
      song.Add(Shaker(static_cast<std::uint32_t>(bar * 8 + e)), at + 0.5f * static_cast<float>(e),
               e % 2 ? 0.09f : 0.14f, 0.4f, 0.1f);
    // A pad under everything and a bass that walks root, fifth, octave.
    const auto pad = Triad(c.root, c.minor, 52);
    std::vector<float> padHz;
    for (float m : pad) padHz.push_back(Hz(m));
    song.Add(Pad(padHz, song.Seconds(5) + 0.5f), at - 1, 0.22f, 0, 0.45f);
    const float root = static_cast<float>(40 + (c.root - E + 12) % 12);
    const float walk[4] = {0, 7, 12, 7};
    for (int q = 0; q < 4; ++q)
      song.Add(Bass(Hz(root + walk[q]), song.Seconds(0.9f), 0.45f), at + static_cast<float>(q), 0.42f, 0, 0);
    // Harp runs up the chord in eighths.
    const auto harp = Triad(c.root, c.minor, 64);
    for (int step = 0; step < 8; ++step) {
      const float midi = harp[static_cast<std::size_t>(step % 3)] + (step >= 3 ? 12.0f : 0.0f);
      song.Add(Pluck(Hz(midi), 0.5f, 0.65f, static_cast<std::uint32_t>(bar * 8 + step + 400)),
               at + 0.5f * static_cast<float>(step), 0.15f, -0.4f, 0.3f);
    }
  }
  for (const Note& n : melody) {  // the tune on the flute, then flute and horn together with a bell
    song.Add(Flute(Hz(n.midi), song.Seconds(n.beats) + 0.05f), 32 + n.beat, 0.34f, -0.1f, 0.4f);
    song.Add(Flute(Hz(n.midi), song.Seconds(n.beats) + 0.05f), 64 + n.beat, 0.3f, -0.1f, 0.4f);
    song.Add(Horn(Hz(n.midi - 12), song.Seconds(n.beats), 0.8f), 64 + n.beat, 0.18f, 0.25f, 0.35f);
    song.Add(Bell(Hz(n.midi + 12), song.Seconds(n.beats) + 0.5f, 3.5f, 1.2f), 64 + n.beat, 0.08f, 0.3f, 0.45f);
  }
  return song.Finish(0.75f, 0.85f);
}

}  // namespace

std::vector<MusicLoop> MusicLoops() {
  return {{"audio/music/home.wav", Home},
          {"audio/music/battle.wav", Battle},
          {"audio/music/battle-elves.wav", BattleElves}};
}
