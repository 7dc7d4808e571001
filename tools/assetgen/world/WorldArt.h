#pragma once

#include "AssetSink.h"

// Makes buildings, projectiles, effects and each map's ground.
void GenerateWorldArt(const GenContext& context);
