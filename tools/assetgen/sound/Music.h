#pragma once

#include <functional>
#include <string>
#include <vector>

// A music loop: its address and its making (stereo, interleaved, seamless).
struct MusicLoop {
  std::string address;
  std::function<std::vector<float>()> make;
};

std::vector<MusicLoop> MusicLoops();
