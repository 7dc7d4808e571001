#pragma once

#include "AssetSink.h"

// Each campaign map's ground for each of its baked variants, art/grounds/<map>-<variant>.png,
// and a plain one for the small maps that bake no grid.
namespace World {

void GenerateGrounds(const GenContext& context);

}  // namespace World
