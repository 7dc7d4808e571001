/*
 * Picks the gold limit for a mine level, or no value when the table is empty.
 */
#include "simulation/schema/config/GoldLimit.h"

#include <algorithm>

#include "simulation/schema/config/GameDataConfig.h"

namespace Sim {

std::optional<int32_t> GoldLimit(const GoldConfig& gold, int64_t levelGoldMine) {
  if (gold.Limit.empty()) return std::nullopt;
  // With four entries, level 9 reads index 3 and level -2 reads index 0. The empty check above
  // keeps the upper bound from becoming -1, which std::clamp does not allow.
  return gold
      .Limit[static_cast<size_t>(std::clamp<int64_t>(levelGoldMine, 0, static_cast<int64_t>(gold.Limit.size()) - 1))];
}

}  // namespace Sim
