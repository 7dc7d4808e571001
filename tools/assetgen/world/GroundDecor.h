#pragma once

#include <cairo.h>

#include <cstdint>

#include "world/GroundFields.h"

namespace World {

// Draws what stands on a painted ground: boulders, trees, reeds, rubble at
// cliff feet, grass tufts, flowers and pebbles, each only where it belongs.
void Decorate(cairo_t* cr, const GroundLayout& layout, const GroundFields& fields, const GroundStyle& style,
              std::uint32_t seed);

}  // namespace World
