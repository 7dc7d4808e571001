#pragma once

#include <cstdint>

#include "Paint.h"
#include "world/GroundFields.h"

namespace World {

// 20 px a unit: the battle's default zoom shows about 30, so a ground
// pixel stretches over 1.5 screen pixels, still crisp, while a whole
// 80 x 96 map stays a 1600 x 1920 picture.
constexpr double kGroundPixelsPerUnit = 20;

// Paints the ground of `layout`: pixel (0, 0) is its far left corner (x0, z1),
// x grows to the right and z up the picture, as the battle camera sees it.
void PaintGround(Paint::Canvas& canvas, const GroundLayout& layout, const GroundFields& fields,
                 const GroundStyle& style, std::uint32_t seed);

}  // namespace World
