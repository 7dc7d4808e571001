#pragma once

#include "AssetSink.h"

// The small sprites effects are made of (smoke, fire, sparks, flashes, dust,
// debris, rings, lightning...). Most are white so the effect's colour
// multiplies them; fire, embers and lightning keep their own colour.
namespace World {

void GenerateParticles(AssetSink& sink);

}  // namespace World
