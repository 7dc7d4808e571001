#pragma once
// Plays a list of campaign levels in turn and prints a line per level and a summary.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/battle/campaign/LevelRun.h"

namespace Campaign {

// `progress` (may be null) gets a line that rewrites itself while the levels run.
// Answers the outcomes in the order played.
std::vector<LevelOutcome> Sweep(const Shipped& shipped, const std::vector<int>& levels, const std::string& player,
                                std::FILE* out, std::FILE* progress);

}  // namespace Campaign
