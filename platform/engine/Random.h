#pragma once

#include <cstdint>

namespace Engine {

// The front end's random generator (not the simulation's).
class Random {
 public:
  // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // A float in [min, max].
  static float Range(float min, float max);
  static void Seed(std::uint64_t seed);
};

}  // namespace Engine
