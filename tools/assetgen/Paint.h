#pragma once

#include <cairo.h>

#include <memory>

// Drawing helpers shared by every generator, so the whole game is drawn by
// one hand: one light from the upper left, outlines in a darkened tone of the
// fill, two or three cel tones and a thin rim light.
namespace Paint {

struct Rgb {
  double r = 1, g = 1, b = 1, a = 1;
  static Rgb Hex(const char* hex);   // "#RRGGBB" or "#RRGGBBAA"
  Rgb Darker(double amount) const;   // 0..1 towards black
  Rgb Lighter(double amount) const;  // 0..1 towards white
  Rgb Mix(Rgb other, double t) const;
  Rgb WithAlpha(double alpha) const { return {r, g, b, alpha}; }
};

// An owned ARGB32 surface, cleared to transparent, and a context on it.
struct Canvas {
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  cairo_surface_t* surface;
  cairo_t* cr;
  int width, height;
};

void SetColour(cairo_t* cr, Rgb c);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
// A limb-like outline: the hull of a circle of radius ra at (ax, ay) and one of radius rb at (bx, by).
void TaperedCapsule(cairo_t* cr, double ax, double ay, double ra, double bx, double by, double rb);

// Fills the current path in three cel tones lit from the upper left (the
// box x0,y0..x1,y1 is the shape's extent), then strokes it with an outline of
// the fill darkened. The path is consumed.
void FillShaded(cairo_t* cr, Rgb fill, double x0, double y0, double x1, double y1, double outline = 2.5);
// FillShaded over the current path's own extent.
void FillShadedPath(cairo_t* cr, Rgb fill, double outline = 2.5);
// Fills the current path flat and outlines it (small details). The path is consumed.
void FillOutlined(cairo_t* cr, Rgb fill, double outline = 2.0);
// A linear gradient from a to b as the source.
void SetGradient(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb a, Rgb b);
// A soft elliptical contact shadow.
void ContactShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.35);
// A soft additive-looking glow (radial, transparent at the rim).
void Glow(cairo_t* cr, double cx, double cy, double radius, Rgb colour);

}  // namespace Paint
