#pragma once
// The sweep's summary: results, and how the margins (own base left, battle time, timer left)
// move over the campaign, ten levels at a time.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/battle/campaign/LevelRun.h"

namespace Campaign {

inline constexpr int LevelsPerStretch = 10;

// One checksum over the per-level checksums in level order: two sweeps agree iff it agrees.
uint64_t SweepChecksum(const std::vector<LevelOutcome>& outcomes);

void PrintSummary(const std::vector<LevelOutcome>& outcomes, const std::string& who, std::FILE* out);

}  // namespace Campaign
