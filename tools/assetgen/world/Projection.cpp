/*
 * Turns world shapes into cairo paths and transforms; callers do the painting, and wrap
 * MoveOriginTo in a save and restore if they need the old origin back.
 */
#include "world/Projection.h"

#include "Paint.h"

namespace World {

void Projection::Polygon(cairo_t* cr, std::initializer_list<Point3> points) const {
  cairo_new_sub_path(cr);
  for (const Point3& p : points) cairo_line_to(cr, X(p), Y(p));
  cairo_close_path(cr);
}

void Projection::Disc(cairo_t* cr, double x, double y, double z, double r) const {
  const Point3 c{x, y, z};
  Paint::Ellipse(cr, X(c), Y(c), r * ppu_, r * ppu_ * kDepthScale);
}

void Projection::MoveOriginTo(cairo_t* cr, const Point3& p) const {
  // Translates before scaling because X and Y are already in pixels.
  cairo_translate(cr, X(p), Y(p));
  cairo_scale(cr, ppu_, ppu_);
}

}  // namespace World
