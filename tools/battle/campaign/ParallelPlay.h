#pragma once
// Plays campaign levels in several worker processes at once. The simulation keeps process-wide
// state (the flow-field work buffers, the wave config's chosen level row), so one battle per
// process at a time: each worker is a fork of this process with the content already loaded,
// takes levels from a shared queue and sends back each level's outcome.
#include <functional>
#include <vector>

#include "tools/battle/campaign/LevelRun.h"

namespace Campaign {

using PlayOne = std::function<LevelOutcome(int level)>;
// Called in the parent, in the order the outcomes arrive.
using Arrived = std::function<void(size_t index, const LevelOutcome& outcome)>;

// Answers the outcomes in the order of `levels`; `jobs` <= 1 plays them in this process.
// Throws std::runtime_error when a worker fails.
std::vector<LevelOutcome> PlayLevels(const std::vector<int>& levels, int jobs, const PlayOne& play,
                                     const Arrived& arrived);

}  // namespace Campaign
