#include "sound/Song.h"

#include <algorithm>
#include <cmath>

using namespace Synth;

Song::Song(float bpm, int bars) : bpm_(bpm), bars_(bars) {
  const auto length = static_cast<std::size_t>(Samples(Seconds(LengthBeats())));
  left_.assign(length, 0);
  right_.assign(length, 0);
  send_.assign(length, 0);
}

void Song::Wrap(Buffer& bus, const Buffer& sound, std::size_t start, float gain) {
  for (std::size_t i = 0; i < sound.size(); ++i) bus[(start + i) % bus.size()] += sound[i] * gain;
}

void Song::Add(const Buffer& sound, float beat, float gain, float pan, float send) {
  const auto start = static_cast<std::size_t>(Samples(Seconds(beat)));
  const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1) * kPi / 4;  // constant power
  Wrap(left_, sound, start, gain * std::cos(angle) * std::sqrt(2.0f));
  Wrap(right_, sound, start, gain * std::sin(angle) * std::sqrt(2.0f));
  if (send > 0) Wrap(send_, sound, start, gain * send);
}

std::vector<float> Song::Finish(float roomSize, float peak) {
  // Twice round the loop: the first pass fills the room, the second is kept,
  // so the reverb at the start already holds the end's tail.
  Reverb leftRoom(roomSize), rightRoom(roomSize, 23);
  const std::size_t n = left_.size();
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; i < n; ++i) {
      const float l = leftRoom.Process(send_[i]), r = rightRoom.Process(send_[i]);
      if (pass == 1) {
        left_[i] += l;
        right_[i] += r;
      }
    }
  }
  // A loop's offset is its mean: taking it away leaves the join as it was.
  for (Buffer* channel : {&left_, &right_}) {
    double sum = 0;
    for (float s : *channel) sum += s;
    for (float& s : *channel) s -= static_cast<float>(sum / static_cast<double>(n));
  }
  float top = 0;
  for (std::size_t i = 0; i < n; ++i) top = std::max({top, std::abs(left_[i]), std::abs(right_[i])});
  const float scale = top > 0 ? peak / top : 0;
  std::vector<float> out(2 * n);
  for (std::size_t i = 0; i < n; ++i) {
    out[2 * i] = left_[i] * scale;
    out[2 * i + 1] = right_[i] * scale;
  }
  return out;
}

std::vector<float> Triad(int rootClass, bool minor, float low) {
  float root = static_cast<float>(rootClass);
  while (root < low) root += 12;
  return {root, root + (minor ? 3.0f : 4.0f), root + 7};
}
