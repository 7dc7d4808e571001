/*
 * Each draw advances the state by one multiply-add step and scrambles the old state into 32 bits.
 * The range versions scale a draw by the span and keep the high bits; an empty range returns min
 * without advancing the sequence.
 */
#include "platform/sim/Random.h"

namespace Sim {
namespace {
__extension__ typedef unsigned __int128 UInt128;
}

RngSession RngSession::FromSeed(int32_t seed) {
  RngSession rng;
  rng.Increment = (static_cast<uint64_t>(static_cast<uint32_t>(seed)) << 1) | 1u;
  // State is still zero here, so this step only sets it to Increment; the second step mixes in the
  // seed added between them.
  rng.NextUInt32();
  rng.State += 0x853c49e6748fea9bull ^ static_cast<uint32_t>(seed);
  rng.NextUInt32();
  return rng;
}

uint32_t RngSession::NextUInt32() {
  uint64_t old = State;
  State = old * 6364136223846793005ull + (Increment | 1u);
  auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<uint32_t>(old >> 59u);
  // With rot 0 the mask makes the left shift 0 instead of 32, which would be undefined.
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

Fixed RngSession::Next() { return Fixed::FromRaw(NextUInt32() >> 16); }

Fixed RngSession::Next(Fixed min, Fixed max) {
  if (max <= min) return min;
  auto span = static_cast<UInt128>(Int128{max.Raw} - min.Raw);
  uint64_t r = (uint64_t{NextUInt32()} << 32) | NextUInt32();
  return Fixed::FromRaw(static_cast<int64_t>(Int128{min.Raw} + static_cast<Int128>((span * r) >> 64)));
}

Fixed RngSession::NextInclusive(Fixed min, Fixed max) {
  if (max < min) return min;
  auto span = static_cast<UInt128>(Int128{max.Raw} - min.Raw) + 1;
  uint64_t r = (uint64_t{NextUInt32()} << 32) | NextUInt32();
  return Fixed::FromRaw(static_cast<int64_t>(Int128{min.Raw} + static_cast<Int128>((span * r) >> 64)));
}

int32_t RngSession::Next(int32_t min, int32_t max) {
  if (max <= min) return min;
  auto span = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int32_t>(min + static_cast<int64_t>((span * NextUInt32()) >> 32));
}

int32_t RngSession::NextInclusive(int32_t min, int32_t max) {
  if (max < min) return min;
  // The full int32 range gives a span of 2^32, whose product with a 32-bit draw still fits in 64
  // bits.
  auto span = static_cast<uint64_t>(int64_t{max} - min) + 1;
  return static_cast<int32_t>(min + static_cast<int64_t>((span * NextUInt32()) >> 32));
}

}  // namespace Sim
