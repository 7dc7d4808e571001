/*
 * Picks a spawn offset from the construction config, wrapping round the authored list.
 */
#include "simulation/rules/constructions/SpawnOffset.h"

#include "simulation/rules/common/Battle.h"

namespace Sim {

FixedVector3 SpawnOffset(const ConstructorDataConfig& config, int64_t n) {
  const auto& offsets = config.posSpawn;
  // The empty test also keeps the modulo below from dividing by zero.
  if (offsets.empty() || n < 0) return FixedVector3::Zero();
  // With 4 offsets, n = 5 gives index 1.
  return offsets[static_cast<size_t>(n % static_cast<int64_t>(offsets.size()))];
}

}  // namespace Sim
