/*
 * Both ranges draw from one shared generator, seeded from the system's random device on first use,
 * so Seed restarts the sequence for both.
 */
#include "platform/engine/Random.h"

#include <random>

namespace Engine {
namespace {
std::mt19937_64& Generator() {
  static std::mt19937_64 generator{std::random_device{}()};
  return generator;
}
}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // This distribution includes both ends, hence the minus 1: Range(0, 3) gives 0, 1 or 2.
  return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Generator());
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  return std::uniform_real_distribution<float>(min, max)(Generator());
}

void Random::Seed(std::uint64_t seed) { Generator().seed(seed); }

}  // namespace Engine
