#pragma once

#include "AssetSink.h"

// The player's guides: the pointing hand, the arrow over a build site, the spotlight's glowing
// frame and the hint bubble.
void GenerateGuideArt(const GenContext& context);
