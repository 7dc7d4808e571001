#pragma once

#include <cstdint>
#include <vector>

// The first gold figure of each base level, from the battle-rules config the battle plays with
// (read once). Throws, naming the config, when it cannot be read or has an empty row.
const std::vector<int32_t>& BaseGoldFigures();
