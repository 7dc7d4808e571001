#pragma once

#include <vector>

#include "sound/Synth.h"

// A stereo loop laid out in bars of four beats. Notes are placed by beat and
// everything that rings past the end (notes, the room's reverb) wraps onto
// the start, so the loop has no seam.
class Song {
 public:
  Song(float bpm, int bars);

  float Seconds(float beats) const { return beats * 60 / bpm_; }
  float LengthBeats() const { return static_cast<float>(bars_ * 4); }
  int Bars() const { return bars_; }

  // A sound at `beat`, placed left (-1) to right (1), with `send` of it in the room.
  void Add(const Synth::Buffer& sound, float beat, float gain, float pan = 0, float send = 0.2f);
  // The two channels interleaved, the room mixed in, at the given peak.
  std::vector<float> Finish(float roomSize, float peak);

 private:
  void Wrap(Synth::Buffer& bus, const Synth::Buffer& sound, std::size_t start, float gain);
  float bpm_;
  int bars_;
  Synth::Buffer left_, right_, send_;
};

// A triad on a root pitch class (0 = C), minor or major, voiced with its root
// from `low` upwards.
std::vector<float> Triad(int rootClass, bool minor, float low);
