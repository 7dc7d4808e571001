#pragma once

#include <cairo.h>

#include "Paint.h"
#include "units/Rig.h"

namespace Units {

using Paint::Rgb;

// The unit painters' pen: one outline width (in the drawing's own units, so a
// scaled-up boss keeps the same pixel outline) and the shapes they all use.
struct Ink {
  cairo_t* cr;
  double line;

  void Shade(Rgb fill) const { Paint::FillShadedPath(cr, fill, line); }
  void Flat(Rgb fill) const { Paint::FillOutlined(cr, fill, line * 0.8); }
  // A tapered limb from a to b, cel shaded.
  void Limb(Point a, double ra, Point b, double rb, Rgb fill) const;
  // A stroked line with an outline of its colour darkened (strings, shafts, straps).
  void Stroke(Point a, Point b, double width, Rgb colour) const;
  void Disc(Point c, double r, Rgb fill) const;
  // Moves the origin to `at` with local +y along `angle` (a rig angle).
  void Frame(Point at, double angle) const;
};

}  // namespace Units
