#pragma once

#include "AssetSink.h"

// The first battle's aids: the speech bubble, the pointing hand, the target ring, the
// spotlight's soft hole and the mission line's plate.
void GenerateTutorialArt(const GenContext& context);
