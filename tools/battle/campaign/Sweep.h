#pragma once
// Plays a list of campaign levels and prints a line per level, a summary and the margin trend.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/battle/campaign/LevelRun.h"

namespace Campaign {

struct SweepRequest {
  std::vector<int> Levels;  // 0-based
  std::string Player = "bot";
  std::vector<std::string> Without;  // what the player's loadout lacks
  int Jobs = 1;                      // worker processes
  bool Timeline = false;             // each level's course before its line (played in this process)
};

// `progress` (may be null) gets a line that rewrites itself while the levels run.
// Answers the outcomes in the order of the request's levels.
std::vector<LevelOutcome> Sweep(const Shipped& shipped, const SweepRequest& request, std::FILE* out,
                                std::FILE* progress);

}  // namespace Campaign
