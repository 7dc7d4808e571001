#pragma once
// Fixed-size bit sets of 64-bit words: bit n lives in word n / 64 at bit n mod 64.
#include <array>
#include <cstdint>

namespace Sim {

template <int WordCount>
struct BitSet {
  std::array<uint64_t, WordCount> Words{};

  static constexpr int BitCount = WordCount * 64;
  constexpr void Set(int bit) {
    if (InRange(bit)) Words[bit / 64] |= uint64_t{1} << (bit % 64);
  }
  constexpr void Clear(int bit) {
    if (InRange(bit)) Words[bit / 64] &= ~(uint64_t{1} << (bit % 64));
  }
  constexpr bool IsSet(int bit) const { return InRange(bit) && (Words[bit / 64] >> (bit % 64) & 1) != 0; }
  constexpr bool operator==(const BitSet&) const = default;

 private:
  static constexpr bool InRange(int bit) { return bit >= 0 && bit < BitCount; }
};

using BitSet6 = BitSet<1>;  // six player bits in one word
using BitSet128 = BitSet<2>;
using BitSet256 = BitSet<4>;
using BitSet512 = BitSet<8>;
using BitSet1024 = BitSet<16>;
using BitSet2048 = BitSet<32>;
using BitSet4096 = BitSet<64>;

}  // namespace Sim
