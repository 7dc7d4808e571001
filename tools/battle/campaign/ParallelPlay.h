#pragma once
// Plays campaign levels on several threads at once. A battle is one object, so the workers
// share the loaded content and each takes the next level from a common counter.
#include <functional>
#include <vector>

#include "tools/battle/campaign/LevelRun.h"

namespace Campaign {

using PlayOne = std::function<LevelOutcome(int level)>;
// Called one at a time, in the order the outcomes arrive.
using Arrived = std::function<void(size_t index, const LevelOutcome& outcome)>;

// Answers the outcomes in the order of `levels`; `jobs` <= 1 plays them on this thread.
// A level's exception stops the other workers taking new levels and is thrown here.
std::vector<LevelOutcome> PlayLevels(const std::vector<int>& levels, int jobs, const PlayOne& play,
                                     const Arrived& arrived);

}  // namespace Campaign
