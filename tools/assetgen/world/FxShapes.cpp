/*
 * Draws soft clouds, flames, stars and lightning from cairo paths and gradients. Callers move the
 * origin to where the shape belongs; y grows downwards, so tops have negative y. Star only leaves
 * a path for its caller to paint, while the others paint at once. Star and Lightning also add to
 * the current path, so it must be empty beforehand.
 */
#include "world/FxShapes.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "world/Noise.h"

namespace World {

using Paint::Rgb;

void Puff(cairo_t* cr, double radius, Rgb colour, std::uint32_t seed) {
  Rng rng(seed);
  for (int i = 0; i < 9; ++i) {
    // A disc's centre lies at most 0.45 of the radius out and its own radius is at most 0.55, so
    // the cloud stays within radius.
    const double a = rng.Range(0, 2 * M_PI), d = rng.Range(0, radius * 0.45), r = radius * rng.Range(0.38, 0.55);
    const double x = std::cos(a) * d, y = std::sin(a) * d;
    cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.2, y - r * 0.2, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(p, 0, colour.r, colour.g, colour.b, colour.a);
    cairo_pattern_add_color_stop_rgba(p, 0.6, colour.r * 0.85, colour.g * 0.85, colour.b * 0.85, colour.a * 0.6);
    // Zero alpha at the rim hides the edges where discs overlap.
    cairo_pattern_add_color_stop_rgba(p, 1, colour.r * 0.7, colour.g * 0.7, colour.b * 0.7, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
}

void Flame(cairo_t* cr, double w, double h) {
  const struct {
    double scale;
    Rgb colour;
  } layers[] = {{1.0, Rgb::Hex("#e0401a").WithAlpha(0.75)},
                {0.75, Rgb::Hex("#ff8a1f").WithAlpha(0.9)},
                {0.45, Rgb::Hex("#ffe07a")}};
  for (const auto& layer : layers) {
    // Layers shrink towards a shared base: with h = 100 the tips are at -48, -36 and -21.6, while
    // bottom stays at 42.
    const double hw = w * 0.42 * layer.scale, top = -h * 0.48 * layer.scale, bottom = h * 0.42;
    cairo_move_to(cr, 0, top);
    cairo_curve_to(cr, hw * 0.4, top * 0.5, hw * 1.1, bottom * 0.1, hw * 0.8, bottom * 0.6);
    cairo_curve_to(cr, hw * 0.5, bottom, -hw * 0.5, bottom, -hw * 0.8, bottom * 0.6);
    cairo_curve_to(cr, -hw * 1.1, bottom * 0.1, -hw * 0.2, top * 0.3, 0, top);
    cairo_close_path(cr);
    Paint::SetGradient(cr, 0, top, 0, bottom, layer.colour.WithAlpha(0), layer.colour);
    cairo_fill(cr);
  }
}

void Star(cairo_t* cr, int points, double outer, double inner, double twist) {
  for (int i = 0; i < points * 2; ++i) {
    // Even corners are outer ones, starting straight up; only the odd, inner ones get the twist.
    const double a = -M_PI / 2 + i * M_PI / points + (i % 2 ? twist : 0);
    const double r = i % 2 ? inner : outer;
    cairo_line_to(cr, std::cos(a) * r, std::sin(a) * r);
  }
  cairo_close_path(cr);
}

void Lightning(cairo_t* cr, double w, double h, std::uint32_t seed) {
  Rng rng(seed);
  auto stroke = [&](double width) {
    // Stroking clears the path, so a copy is replayed for each width, from wide halo to white
    // core.
    cairo_path_t* path = cairo_copy_path(cr);
    for (const auto& [lw, colour] :
         {std::pair{width * 5, Rgb::Hex("#4f7dff").WithAlpha(0.35)},
          std::pair{width * 2.2, Rgb::Hex("#9fd0ff").WithAlpha(0.8)}, std::pair{width, Rgb::Hex("#ffffff")}}) {
      cairo_new_path(cr);
      cairo_append_path(cr, path);
      Paint::SetColour(cr, colour);
      cairo_set_line_width(cr, lw);
      cairo_stroke(cr);
    }
    cairo_path_destroy(path);
  };
  const int steps = 14;
  double xs[steps + 1], ys[steps + 1];
  const double start = rng.Range(-w * 0.2, w * 0.2);
  for (int i = 0; i <= steps; ++i) {
    const double t = double(i) / steps;
    // The sideways start fades out on the way down, and the last point is pinned to 0 so the
    // strike meets its glow.
    xs[i] = i == steps ? 0 : start * (1 - t) + rng.Range(-w, w) * 0.16;
    ys[i] = -h / 2 + (h - 6) * t;
    cairo_line_to(cr, xs[i], ys[i]);
  }
  stroke(3.2);
  for (int f = 0; f < 3; ++f) {
    const int from = 2 + static_cast<int>(rng.Range(0, steps - 6));
    double x = xs[from], y = ys[from];
    const double side = rng.Next() < 0.5 ? -1 : 1;
    cairo_move_to(cr, x, y);
    for (int i = 0; i < 5; ++i) {
      x += side * rng.Range(0.02, 0.09) * w;
      y += rng.Range(0.02, 0.05) * h;
      // Only the drawn x is clamped; a fork that reaches the edge runs straight down it.
      cairo_line_to(cr, std::clamp(x, -w * 0.45, w * 0.45), y);
    }
    stroke(1.5);
  }
  Paint::Glow(cr, 0, h / 2 - 6, w * 0.45, Rgb::Hex("#cfe6ff").WithAlpha(0.9));
}

}  // namespace World
