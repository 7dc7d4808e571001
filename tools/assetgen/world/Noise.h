#pragma once

#include <cstdint>

// Deterministic randomness for the generated art, so every build draws the
// same pictures.
namespace World {

class Rng {
 public:
  explicit Rng(std::uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {}
  double Next();                       // 0..1
  double Range(double lo, double hi);  // lo..hi
 private:
  std::uint32_t state_;
};

// Smooth value noise in -1..1 with about one feature per unit.
double ValueNoise(double x, double y, std::uint32_t seed);
// Several octaves of ValueNoise, about -1..1.
double Fbm(double x, double y, std::uint32_t seed, int octaves = 4);
// Cellular noise: the distances to the nearest and second-nearest feature point.
struct Cells {
  double f1, f2;
};
Cells Cellular(double x, double y, std::uint32_t seed);

}  // namespace World
