#pragma once
// A 32-bit boolean holding 0 or 1, as simulation records store flags.
#include <cstdint>

namespace Sim {

struct Bool32 {
  int32_t Value = 0;

  constexpr Bool32() = default;
  constexpr Bool32(bool v) : Value(v ? 1 : 0) {}
  constexpr operator bool() const { return Value != 0; }
  constexpr bool operator==(const Bool32&) const = default;
};

}  // namespace Sim
