#pragma once
// Value hashes of the platform's primitive types (32-bit, wrapping), the building blocks of
// record hashes (seed, then hash * 31 + field hash), and a 64-bit FNV-1a over bytes.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/sim/AssetId.h"
#include "platform/sim/EntityHandle.h"
#include "platform/sim/Fixed.h"

namespace Sim::Hash {

constexpr int32_t Of(bool v) { return v ? 1 : 0; }
constexpr int32_t Of(uint8_t v) { return v; }
constexpr int32_t Of(int16_t v) { return v; }
constexpr int32_t Of(int32_t v) { return v; }
constexpr int32_t Of(uint32_t v) { return static_cast<int32_t>(v); }
constexpr int32_t Of(int64_t v) {
  return static_cast<int32_t>(static_cast<uint32_t>(v) ^ static_cast<uint32_t>(static_cast<uint64_t>(v) >> 32));
}
constexpr int32_t Of(uint64_t v) { return Of(static_cast<int64_t>(v)); }
constexpr int32_t Of(Fixed v) { return Of(v.Raw); }
constexpr int32_t Of(AssetId v) { return Of(v.Value); }
constexpr int32_t Of(EntityHandle v) { return static_cast<int32_t>(v.Index ^ (v.Version * 397u)); }

// hash * 31 + field, wrapping.
constexpr int32_t Combine(int32_t hash, int32_t field) {
  return static_cast<int32_t>(static_cast<uint32_t>(hash) * 31u + static_cast<uint32_t>(field));
}

inline constexpr uint64_t FnvOffset = 14695981039346656037ull;
inline constexpr uint64_t FnvPrime = 1099511628211ull;

constexpr uint64_t Fnv1a(std::span<const uint8_t> bytes, uint64_t hash = FnvOffset) {
  for (uint8_t b : bytes) hash = (hash ^ b) * FnvPrime;
  return hash;
}

// FNV-1a taken over little-endian 64-bit words (the last one zero-padded), then the length:
// the frame checksum, eight times faster than the byte-wise form over long streams.
constexpr uint64_t Fnv1aWords(std::span<const uint8_t> bytes, uint64_t hash = FnvOffset) {
  size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    uint64_t word = 0;
    for (int b = 7; b >= 0; --b) word = (word << 8) | bytes[i + static_cast<size_t>(b)];
    hash = (hash ^ word) * FnvPrime;
  }
  uint64_t tail = 0;
  for (size_t b = bytes.size(); b > i; --b) tail = (tail << 8) | bytes[b - 1];
  hash = (hash ^ tail) * FnvPrime;
  return (hash ^ bytes.size()) * FnvPrime;
}

}  // namespace Sim::Hash
