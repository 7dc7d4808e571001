#pragma once

#include "AssetSink.h"

// The menu's own pictures: the main menu's backdrop, the campaign map's terrain sections and
// its level nodes, flag and road.
void GenerateMenuArt(const GenContext& context);
