#pragma once

#include <cairo.h>

#include "Paint.h"
#include "world/Projection.h"

// Solid pieces seen from the battle camera (front and top faces, as it never
// turns), outlined and cel shaded in the one light from the upper left.
// Buildings and walls are put together from these.
namespace World {

// One side's building materials.
struct Palette {
  Paint::Rgb stone, roof, trim, banner, wood, metal, emblem;
  bool enemy;
};
const Palette& OurPalette();
const Palette& EnemyPalette();

// The box x0..x1, y0..y1, z0..z1: its top and front faces; masonry courses on the front when `stones`.
void Box(cairo_t* cr, const Projection& pj, double x0, double x1, double y0, double y1, double z0, double z1,
         Paint::Rgb fill, bool stones = true);
// Battlements along the box's top rim (back, sides, then front, so nearer ones overlap);
// without sides they repeat every two merlons, for pieces that tile.
void Battlements(cairo_t* cr, const Projection& pj, double x0, double x1, double y, double z0, double z1,
                 Paint::Rgb fill, double merlon = 0.45, bool sides = true);
// A round tower standing at (x, z); its top is a flat platform.
void Tower(cairo_t* cr, const Projection& pj, double x, double z, double r, double y0, double y1, Paint::Rgb fill);
// Battlements around a round tower's top.
void RoundBattlements(cairo_t* cr, const Projection& pj, double x, double z, double r, double y, Paint::Rgb fill);
// A cone roof with a finial, its eaves at height y.
void ConeRoof(cairo_t* cr, const Projection& pj, double x, double z, double r, double y, double height, Paint::Rgb fill,
              Paint::Rgb finial);
// A pitched roof whose ridge runs front to back, over the box x0..x1, z0..z1 with eaves at y.
void GableRoof(cairo_t* cr, const Projection& pj, double x0, double x1, double z0, double z1, double y, double rise,
               Paint::Rgb fill);
// A four-sided pointed roof over the box x0..x1, z0..z1 with eaves at y.
void PyramidRoof(cairo_t* cr, const Projection& pj, double x0, double x1, double z0, double z1, double y, double rise,
                 Paint::Rgb fill);
// The gable's triangle on the front wall under a GableRoof.
void GableEnd(cairo_t* cr, const Projection& pj, double x0, double x1, double z, double y, double rise,
              Paint::Rgb fill);
// An arched door on the front face z, centred at x, from the ground up.
void Door(cairo_t* cr, const Projection& pj, double x, double z, double w, double h, const Palette& p);
// An arrow slit or window with a dim glow.
void Window(cairo_t* cr, const Projection& pj, double x, double y, double z, double w, double h, Paint::Rgb glow);
// A banner hanging on the front face z from height `top`, with the side's emblem.
void Banner(cairo_t* cr, const Projection& pj, double x, double top, double z, double w, double h, const Palette& p);
// A pole with a flag waving to the right.
void Flag(cairo_t* cr, const Projection& pj, double x, double y, double z, double height, const Palette& p);
// Planks lying flat or leaning, for timber work.
void Beam(cairo_t* cr, const Projection& pj, Point3 a, Point3 b, double width, Paint::Rgb wood);
// The soft contact shadow under a footprint of w by d.
void FootShadow(cairo_t* cr, const Projection& pj, double w, double d, double alpha = 0.4);

}  // namespace World
