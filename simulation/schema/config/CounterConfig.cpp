/*
 * Reads the counter table, giving no bonus for a missing entry.
 */
#include "simulation/schema/config/CounterConfig.h"

namespace Sim {

Fixed CounterConfig::Bonus(Clan dealer, Clan taker) const {
  const auto row = static_cast<std::size_t>(dealer);
  const auto column = static_cast<std::size_t>(taker);
  // The row test must come first, because the column test indexes that row; rows may differ in
  // length.
  if (row >= counterStats.size() || column >= counterStats[row].stats.size()) return Fixed::Zero();
  return counterStats[row].stats[column];
}

}  // namespace Sim
