/*
 * Builds the shared limb, line, disc and local frame that the unit painters compose, on the pen's
 * own cairo context.
 */
#include "units/Ink.h"

namespace Units {

void Ink::Limb(Point a, double ra, Point b, double rb, Rgb fill) const {
  Paint::TaperedCapsule(cr, a.x, a.y, ra, b.x, b.y, rb);
  Shade(fill);
}

void Ink::Stroke(Point a, Point b, double width, Rgb colour) const {
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  Paint::SetColour(cr, colour.Darker(0.55));
  // Widening by 1.4 lines leaves 0.7 of a line showing on either side.
  cairo_set_line_width(cr, width + line * 1.4);
  cairo_stroke_preserve(cr);
  Paint::SetColour(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void Ink::Disc(Point c, double r, Rgb fill) const {
  Paint::Ellipse(cr, c.x, c.y, r, r);
  Shade(fill);
}

void Ink::Frame(Point at, double angle) const {
  cairo_translate(cr, at.x, at.y);
  // Rig angles grow from +y towards +x, against cairo's sense of rotation, hence the minus.
  cairo_rotate(cr, -angle);
}

}  // namespace Units
