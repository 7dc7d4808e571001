#pragma once
// The gold limit, beside the gold table it reads, so every module that caps gold reads it here.
#include <cstdint>
#include <optional>

namespace Sim {

struct GoldConfig;

// The gold limit of a gold-mine level; a level past the limit table keeps the last limit, and
// an empty table has none.
std::optional<int32_t> GoldLimit(const GoldConfig& gold, int64_t levelGoldMine);

}  // namespace Sim
