#pragma once

#include "AssetSink.h"

// The skill screen's rarity flags and the mystery prize's pictures: the strip's slot, the
// legendary frame, the selection window, the video badge, the prize chest and the reward orb.
void GenerateRewardArt(const GenContext& context);
