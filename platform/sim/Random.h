#pragma once
// The frame's seeded random generator (PCG32: 64-bit state, 64-bit odd stream increment).
// Its whole state lives in the frame, so a frame copy continues the same sequence.
#include <cstdint>

#include "platform/sim/Fixed.h"

namespace Sim {

struct RngSession {
  uint64_t State = 0;
  uint64_t Increment = 0;

  static RngSession FromSeed(int32_t seed);

  uint32_t NextUInt32();
  // A value in [0, 1).
  Fixed Next();
  // A value in [min, max); min when max <= min.
  Fixed Next(Fixed min, Fixed max);
  // A value in [min, max]; min when max < min.
  Fixed NextInclusive(Fixed min, Fixed max);
  // An integer in [min, max); min when max <= min.
  int32_t Next(int32_t min, int32_t max);
  // An integer in [min, max]; min when max < min.
  int32_t NextInclusive(int32_t min, int32_t max);
  bool operator==(const RngSession&) const = default;
};

}  // namespace Sim
