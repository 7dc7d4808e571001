/*
 * Draws shaded and outlined shapes on a cairo context in two steps. Ellipse, RoundedRect and
 * TaperedCapsule only append an outline to the context's current path; the fill functions then
 * paint that path and leave it empty for the next shape, so several outlines can be gathered and
 * filled as one. ContactShadow and Glow bring their own circle. Painting overwrites the context's
 * source, and outlining its line width, so set these again before drawing by hand.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace Paint {

// Any length but 7 or 9 gives the default, opaque white. Character 0 is skipped unchecked, and
// "#FF8000" becomes 1, 0.502, 0 with alpha 1. std::stoi throws when a pair holds no hex number.
Rgb Rgb::Hex(const char* hex) {
  const std::string s = hex;
  if (s.size() != 7 && s.size() != 9) return {};
  auto byte = [&](std::size_t at) { return std::stoi(s.substr(at, 2), nullptr, 16) / 255.0; };
  return {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0};
}

Rgb Rgb::Darker(double t) const { return {r * (1 - t), g * (1 - t), b * (1 - t), a}; }
Rgb Rgb::Lighter(double t) const { return {r + (1 - r) * t, g + (1 - g) * t, b + (1 - b) * t, a}; }
Rgb Rgb::Mix(Rgb o, double t) const {
  return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}

// Members initialise in the order they are declared, so the surface exists before the context is
// made on it.
Canvas::Canvas(int w, int h)
    : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)), cr(cairo_create(surface)), width(w), height(h) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}

void SetColour(cairo_t* cr, Rgb c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The scale covers only the adding of the unit circle; cairo keeps the path across the restore,
  // so a later stroke has an even width. A zero scale would put the context in an error state,
  // hence the floor.
  cairo_scale(cr, std::max(rx, 1e-3), std::max(ry, 1e-3));
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // Corners larger than half the shorter side would overlap: a 40 by 10 box asked for radius 8
  // gets 5. Cairo joins the four arcs with the straight sides by itself.
  const double r = std::min({radius, w / 2, h / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void TaperedCapsule(cairo_t* cr, double ax, double ay, double ra, double bx, double by, double rb) {
  const double dx = bx - ax, dy = by - ay, d = std::hypot(dx, dy);
  cairo_new_sub_path(cr);
  // One circle lies inside the other, so no common tangent exists and acos below would leave its
  // range. The bigger circle is the whole hull.
  if (d <= std::abs(ra - rb) + 1e-6) {
    const bool aBigger = ra >= rb;
    cairo_arc(cr, aBigger ? ax : bx, aBigger ? ay : by, std::max(ra, rb), 0, 2 * M_PI);
    cairo_close_path(cr);
    return;
  }
  // The tangents touch both circles at this angle either side of the heading. With radii 10 and 5
  // and centres 10 apart it is acos(0.5), 60 degrees, so the arc at b spans 120 degrees and the
  // one at a 240.
  const double heading = std::atan2(dy, dx), spread = std::acos((ra - rb) / d);
  cairo_arc(cr, bx, by, rb, heading - spread, heading + spread);
  cairo_arc(cr, ax, ay, ra, heading + spread, heading - spread + 2 * M_PI);
  cairo_close_path(cr);
}

void SetGradient(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb a, Rgb b) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, a.r, a.g, a.b, a.a);
  cairo_pattern_add_color_stop_rgba(p, 1, b.r, b.g, b.b, b.a);
  cairo_set_source(cr, p);
  // The context holds its own reference to the pattern, so this drops only ours.
  cairo_pattern_destroy(p);
}

void FillShaded(cairo_t* cr, Rgb fill, double x0, double y0, double x1, double y1, double outline) {
  // The copy is kept for the rim light, since the stroke below consumes the path.
  cairo_path_t* path = cairo_copy_path(cr);
  // Hard stops give the cel look: lit, base and shadow bands along the light's diagonal.
  const Rgb lit = fill.Lighter(0.28), shade = fill.Darker(0.30);
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgba(p, 0.00, lit.r, lit.g, lit.b, fill.a);
  cairo_pattern_add_color_stop_rgba(p, 0.30, lit.r, lit.g, lit.b, fill.a);
  // Each tone blends into the next over 4% of the diagonal, which keeps the step between bands
  // from looking jagged.
  cairo_pattern_add_color_stop_rgba(p, 0.34, fill.r, fill.g, fill.b, fill.a);
  cairo_pattern_add_color_stop_rgba(p, 0.66, fill.r, fill.g, fill.b, fill.a);
  cairo_pattern_add_color_stop_rgba(p, 0.70, shade.r, shade.g, shade.b, fill.a);
  cairo_pattern_add_color_stop_rgba(p, 1.00, shade.r, shade.g, shade.b, fill.a);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  if (outline > 0) {
    SetColour(cr, fill.Darker(0.55));
    cairo_set_line_width(cr, outline);
    cairo_stroke(cr);
  } else {
    cairo_new_path(cr);
  }
  // A thin rim light along the upper-left edge: the outline's inner side, offset towards the light.
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_append_path(cr, path);
  cairo_clip(cr);
  // The clip is already fixed, so only the second copy of the path moves, right and down, which
  // brings its upper-left edge inside the shape. An outline of 2.5 gives a shift of 1.5 and a rim
  // 1.75 wide.
  cairo_translate(cr, std::max(1.0, outline * 0.6), std::max(1.0, outline * 0.6));
  cairo_new_path(cr);
  cairo_append_path(cr, path);
  cairo_set_line_width(cr, std::max(1.0, outline * 0.7));
  SetColour(cr, fill.Lighter(0.6).WithAlpha(0.55 * fill.a));
  // The stroke goes into a group so that it can become the source and be faded by the mask, which
  // falls from full at the first corner to nothing at 45% of the diagonal.
  cairo_push_group(cr);
  cairo_stroke(cr);
  cairo_pop_group_to_source(cr);
  // Only the upper-left half of the rim shows.
  cairo_pattern_t* mask = cairo_pattern_create_linear(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgba(mask, 0.0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(mask, 0.45, 0, 0, 0, 0);
  cairo_mask(cr, mask);
  cairo_pattern_destroy(mask);
  cairo_restore(cr);
  cairo_path_destroy(path);
  cairo_new_path(cr);
}

void FillShadedPath(cairo_t* cr, Rgb fill, double outline) {
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  FillShaded(cr, fill, x0, y0, x1, y1, outline);
}

void FillOutlined(cairo_t* cr, Rgb fill, double outline) {
  SetColour(cr, fill);
  cairo_fill_preserve(cr);
  if (outline > 0) {
    SetColour(cr, fill.Darker(0.55));
    cairo_set_line_width(cr, outline);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
}

void ContactShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, std::max(rx, 1e-3), std::max(ry, 1e-3));
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.05, 0.06, 0.08, alpha);
  // With alpha 0.35 the shadow is 0.35 at the centre, 0.245 at 60% of the way out and 0 at the
  // rim.
  cairo_pattern_add_color_stop_rgba(p, 0.6, 0.05, 0.06, 0.08, alpha * 0.7);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.05, 0.06, 0.08, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void Glow(cairo_t* cr, double cx, double cy, double radius, Rgb c) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, c.a);
  cairo_pattern_add_color_stop_rgba(p, 0.4, c.r, c.g, c.b, c.a * 0.45);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  // The circle joins whatever path is current and is filled with it, so start with an empty path.
  cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

}  // namespace Paint
