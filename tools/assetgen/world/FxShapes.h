#pragma once

#include <cairo.h>

#include <cstdint>

#include "Paint.h"

// Shapes shared by the particle sprites and the skill sheets, drawn about the
// current origin in pixels.
namespace World {

// A lumpy cloud of soft discs.
void Puff(cairo_t* cr, double radius, Paint::Rgb colour, std::uint32_t seed);
// A flame tongue w wide and h tall, its base near the bottom, in three glowing layers.
void Flame(cairo_t* cr, double w, double h);
// A star path of `points` points; the inner corners turned by `twist`.
void Star(cairo_t* cr, int points, double outer, double inner, double twist);
// A vertical strike from the top to the foot at the bottom, with forks off its main channel.
void Lightning(cairo_t* cr, double w, double h, std::uint32_t seed);

}  // namespace World
