#pragma once

#include "AssetSink.h"

// Our wall and the enemy's: a segment that repeats along the wall, a gate
// and an end tower, and the whole wall put together from them (with its
// damaged and rubble states).
namespace World {

constexpr double kWallLength = 24, kWallDepth = 2;  // the wall collider's size
constexpr double kWallSegment = 3, kWallGate = 6;

void GenerateWalls(AssetSink& sink);

}  // namespace World
