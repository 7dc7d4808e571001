/*
 * Supplies the painting steps shared by the interface's pictures. VerticalGradient leaves its
 * gradient as the context's source for the caller to fill or stroke with; Plate and Medallion use
 * it to stack rim, body and outlines, so their order matters. Except for Gloss, the helpers leave
 * the source changed, and those that stroke leave the line width changed too, so callers set both
 * before drawing on.
 */
#include "ui/UiPaint.h"

#include <algorithm>

namespace UiPaint {

void VerticalGradient(cairo_t* cr, double y0, double y1, const std::vector<Rgb>& stops) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  for (std::size_t i = 0; i < stops.size(); ++i) {
    // Three colours land at 0, 0.5 and 1. A single one goes to 0, which avoids dividing by zero.
    const double at = stops.size() == 1 ? 0 : static_cast<double>(i) / static_cast<double>(stops.size() - 1);
    cairo_pattern_add_color_stop_rgba(p, at, stops[i].r, stops[i].g, stops[i].b, stops[i].a);
  }
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

void Plate(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb top, Rgb bottom, Rgb rimLight,
           Rgb rimDark, double rim) {
  // The rim: a metal ring lit from above.
  Paint::RoundedRect(cr, x, y, w, h, radius);
  VerticalGradient(cr, y, y + h, {rimLight, rimLight.Mix(rimDark, 0.45), rimDark, rimDark.Mix(rimLight, 0.35)});
  cairo_fill(cr);
  // The body.
  const double ix = x + rim, iy = y + rim, iw = w - 2 * rim, ih = h - 2 * rim, ir = std::max(2.0, radius - rim);
  // The corner radius shrinks with the rim to keep an even ring: 22 - 6 = 16 on the main panel,
  // and never less than 2.
  Paint::RoundedRect(cr, ix, iy, iw, ih, ir);
  VerticalGradient(cr, iy, iy + ih, {top, bottom});
  cairo_fill(cr);
  // Bevels: light along the top inside edge, shadow along the bottom.
  cairo_save(cr);
  Paint::RoundedRect(cr, ix, iy, iw, ih, ir);
  // Keeps the bevel inside the body. A clip can only be narrowed, so the restore below is what
  // lifts it.
  cairo_clip(cr);
  cairo_set_line_width(cr, 2.0);
  Paint::RoundedRect(cr, ix + 1, iy + 1.5, iw - 2, ih - 2, ir);
  // The stops fall at 0, 1/3, 2/3 and 1, so the middle third of the sides stays clear.
  VerticalGradient(cr, iy, iy + ih, {Rgb{1, 1, 1, 0.28}, Rgb{1, 1, 1, 0.0}, Rgb{0, 0, 0, 0.0}, Rgb{0, 0, 0, 0.35}});
  cairo_stroke(cr);
  cairo_restore(cr);
  // A dark line between rim and body, and a dark outer outline.
  cairo_set_line_width(cr, 1.2);
  Paint::RoundedRect(cr, ix, iy, iw, ih, ir);
  Paint::SetColour(cr, kInk.WithAlpha(0.7));
  cairo_stroke(cr);
  cairo_set_line_width(cr, 1.5);
  // Moving in by half the line width keeps the outline within the plate's box.
  Paint::RoundedRect(cr, x + 0.75, y + 0.75, w - 1.5, h - 1.5, radius);
  Paint::SetColour(cr, rimDark.Darker(0.55));
  cairo_stroke(cr);
}

void Medallion(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer, Rgb rimLight, Rgb rimDark) {
  const double rim = r * 0.13;
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  VerticalGradient(cr, cy - r, cy + r, {rimLight, rimDark, rimLight.Mix(rimDark, 0.6)});
  cairo_fill(cr);
  // The small circle sits up and left of the centre, which puts the bright spot there.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.25, cy - r * 0.3, r * 0.1, cx, cy, r - rim);
  cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, 1);
  cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, 1);
  cairo_set_source(cr, p);
  cairo_arc(cr, cx, cy, r - rim, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_set_line_width(cr, 1.5);
  cairo_arc(cr, cx, cy, r - rim, 0, 2 * M_PI);
  Paint::SetColour(cr, kInk.WithAlpha(0.6));
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, r - 0.75, 0, 2 * M_PI);
  Paint::SetColour(cr, rimDark.Darker(0.5));
  cairo_stroke(cr);
}

void Gloss(cairo_t* cr, double x, double y, double w, double h, double radius, double alpha) {
  cairo_save(cr);
  Paint::RoundedRect(cr, x, y, w, h * 0.48, radius);
  VerticalGradient(cr, y, y + h * 0.48, {Rgb{1, 1, 1, alpha}, Rgb{1, 1, 1, alpha * 0.25}});
  cairo_fill(cr);
  cairo_restore(cr);
}

void OutlinedStroke(cairo_t* cr, Rgb colour, double width, double outline) {
  // Stroking clears the path, so a copy is kept for the second pass. Width 6 with outline 2 lays
  // 10 px of dark under 6 px of colour.
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_set_line_width(cr, width + 2 * outline);
  Paint::SetColour(cr, colour.Darker(0.6));
  cairo_stroke(cr);
  cairo_append_path(cr, path);
  cairo_set_line_width(cr, width);
  Paint::SetColour(cr, colour);
  cairo_stroke(cr);
  cairo_path_destroy(path);
}

void Save(const GenContext& context, const std::string& address, Paint::Canvas& canvas, std::vector<int> border) {
  nlohmann::json fields = nlohmann::json::object();
  // Without a border the field is left out altogether, not written as zeros.
  if (!border.empty()) fields["border"] = border;
  context.sink.AddPicture(address, canvas.surface, std::move(fields));
}

}  // namespace UiPaint
