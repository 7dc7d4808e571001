#pragma once
// 64-bit identity of a config asset; 0 is none.
#include <compare>
#include <cstdint>

namespace Sim {

struct AssetId {
  uint64_t Value = 0;

  static constexpr AssetId None() { return {}; }
  constexpr bool IsNone() const { return Value == 0; }
  constexpr bool operator==(const AssetId&) const = default;
  constexpr auto operator<=>(const AssetId&) const = default;
};

}  // namespace Sim
