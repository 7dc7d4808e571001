#pragma once

#include "AssetSink.h"

// The player's keep as the menus show it, growing with the base level in four looks
// (art/buildings/keep-1..4.png): a stockade tower, the battle's base, the base with outer
// towers, and the crowned top level.
namespace World {

void GenerateKeepModels(AssetSink& sink);

}  // namespace World
