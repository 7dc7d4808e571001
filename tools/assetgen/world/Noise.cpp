/*
 * Turns integer seeds into repeatable randomness. Rng steps a running state for sequences, while
 * Hash scrambles a lattice position for the noise functions, which keep no state between calls:
 * ValueNoise blends hashed corners, Fbm stacks it, and Cellular scatters one hashed point per
 * cell.
 */
#include "world/Noise.h"

#include <cmath>

namespace World {
namespace {

std::uint32_t Hash(std::int32_t x, std::int32_t y, std::uint32_t seed) {
  std::uint32_t h =
      seed ^ (static_cast<std::uint32_t>(x) * 0x27d4eb2du) ^ (static_cast<std::uint32_t>(y) * 0x165667b1u);
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  h *= 0x297a2d39u;
  h ^= h >> 15;
  return h;
}

double Unit(std::uint32_t h) { return (h & 0xffffff) / double(0xffffff); }

}  // namespace

double Rng::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return Unit(state_);
}

double Rng::Range(double lo, double hi) { return lo + (hi - lo) * Next(); }

double ValueNoise(double x, double y, std::uint32_t seed) {
  // floor, not a plain cast, keeps cells even below zero: x = -0.5 lies in cell -1 with tx 0.5.
  const double fx = std::floor(x), fy = std::floor(y);
  const auto ix = static_cast<std::int32_t>(fx), iy = static_cast<std::int32_t>(fy);
  const double tx = x - fx, ty = y - fy;
  const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
  const double a = Unit(Hash(ix, iy, seed)), b = Unit(Hash(ix + 1, iy, seed));
  const double c = Unit(Hash(ix, iy + 1, seed)), d = Unit(Hash(ix + 1, iy + 1, seed));
  const double top = a + (b - a) * sx, bottom = c + (d - c) * sx;
  return (top + (bottom - top) * sy) * 2 - 1;
}

double Fbm(double x, double y, std::uint32_t seed, int octaves) {
  double sum = 0, amplitude = 0.5, scale = 1, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += amplitude * ValueNoise(x * scale, y * scale, seed + 977u * i);
    norm += amplitude;
    amplitude *= 0.5;
    scale *= 2.03;
  }
  // Four octaves weigh 0.9375 in all; dividing brings the range back to -1..1. octaves must be at
  // least 1, or norm stays 0.
  return sum / norm;
}

Cells Cellular(double x, double y, std::uint32_t seed) {
  const auto ix = static_cast<std::int32_t>(std::floor(x)), iy = static_cast<std::int32_t>(std::floor(y));
  // 9 exceeds any distance inside the 3 by 3 block, at most about 2.83.
  Cells c{9, 9};
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const std::uint32_t h = Hash(ix + dx, iy + dy, seed);
      // x uses bits 0 to 23 of the hash; the rotation gives y bits 8 to 31.
      const double px = ix + dx + Unit(h), py = iy + dy + Unit(h >> 8 | h << 24);
      const double d = std::hypot(px - x, py - y);
      if (d < c.f1) {
        c.f2 = c.f1;
        c.f1 = d;
      } else if (d < c.f2) {
        c.f2 = d;
      }
    }
  }
  return c;
}

}  // namespace World
