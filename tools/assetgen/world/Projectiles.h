#pragma once

#include "AssetSink.h"

// What flies: arrows, bolts, axes, boulders and sparks, drawn pointing right
// (+x) about their centre so the view can turn them along their flight.
namespace World {

constexpr double kProjectilePixelsPerUnit = 48;

void GenerateProjectiles(AssetSink& sink);

}  // namespace World
