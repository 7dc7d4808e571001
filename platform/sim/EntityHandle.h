#pragma once
// Reference to an entity: 32-bit index then 32-bit version. Versions start at 1, so the
// all-zero handle is "none"; a handle is alive while its slot still carries its version.
#include <cstdint>

namespace Sim {

struct EntityHandle {
  uint32_t Index = 0;
  uint32_t Version = 0;

  static constexpr EntityHandle None() { return {}; }
  constexpr bool IsNone() const { return Index == 0 && Version == 0; }
  constexpr bool operator==(const EntityHandle&) const = default;
};

}  // namespace Sim
