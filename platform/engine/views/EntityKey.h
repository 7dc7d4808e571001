#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/sim/EntityHandle.h"

namespace Engine {

// An entity's index and version as one number, for maps of views by entity.
inline std::uint64_t EntityKey(Sim::EntityHandle e) { return (std::uint64_t{e.Index} << 32) | e.Version; }

struct EntityHash {
  std::size_t operator()(Sim::EntityHandle e) const { return std::hash<std::uint64_t>{}(EntityKey(e)); }
};

}  // namespace Engine
