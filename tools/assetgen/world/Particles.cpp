/*
 * Draws each small effect sprite on its own canvas with cairo and hands it to the sink under
 * art/fx. GenerateParticles lists the sprites; AddParticle sets up the canvas, runs the drawing
 * callback at once and records the centre, the white flag and, where asked, additive blending. The
 * callbacks take shape sizes from the canvas width and height they are given, while line widths
 * are fixed pixels.
 */
#include "world/Particles.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "Paint.h"
#include "world/FxShapes.h"

namespace World {
namespace {

using Paint::Rgb;

const Rgb kWhite = Rgb::Hex("#ffffff");

// A w by h canvas with the origin at its centre; `draw` works in pixels.
void AddParticle(AssetSink& sink, const std::string& name, int w, int h, bool additive, bool tinted,
                 const std::function<void(cairo_t*, double w, double h)>& draw) {
  Paint::Canvas canvas(w, h);
  cairo_translate(canvas.cr, w / 2.0, h / 2.0);
  draw(canvas.cr, w, h);
  // tinted means the picture has its own colours, so smoke, passed false, gets white true and
  // debris, passed true, gets white false. The centre is in pixels from the top left: 64, 64 for a
  // 128 square.
  nlohmann::json fields{{"centre", {w / 2.0, h / 2.0}}, {"white", !tinted}};
  if (additive) fields["blend"] = "add";
  sink.AddPicture("art/fx/" + name + ".png", canvas.surface, std::move(fields));
}

}  // namespace

void GenerateParticles(AssetSink& sink) {
  AddParticle(sink, "smoke", 128, 128, false, false,
              [](cairo_t* cr, double w, double) { Puff(cr, w * 0.48, kWhite.WithAlpha(0.85), 5); });
  AddParticle(sink, "dust", 96, 96, false, false,
              [](cairo_t* cr, double w, double) { Puff(cr, w * 0.47, kWhite.WithAlpha(0.6), 11); });
  AddParticle(sink, "fire", 64, 96, true, true, [](cairo_t* cr, double w, double h) { Flame(cr, w, h); });
  AddParticle(sink, "glow", 64, 64, true, false,
              [](cairo_t* cr, double w, double) { Paint::Glow(cr, 0, 0, w / 2, kWhite); });
  AddParticle(sink, "ember", 16, 16, true, true, [](cairo_t* cr, double w, double) {
    Paint::Glow(cr, 0, 0, w / 2, Rgb::Hex("#ff9a3c"));
    Paint::Glow(cr, 0, 0, w / 5, Rgb::Hex("#fff0b0"));
  });
  AddParticle(sink, "spark", 48, 16, true, false, [](cairo_t* cr, double w, double h) {
    cairo_save(cr);
    // Squashes the round glow by 16 / 48: radius 24 across becomes 8 up and down, just filling the
    // canvas. The restore below keeps the core round.
    cairo_scale(cr, 1, h / w);
    Paint::Glow(cr, 0, 0, w / 2, kWhite);
    cairo_restore(cr);
    Paint::Glow(cr, 0, 0, h / 3, kWhite);
  });
  AddParticle(sink, "flash", 128, 128, true, false, [](cairo_t* cr, double w, double) {
    Paint::Glow(cr, 0, 0, w / 2, kWhite.WithAlpha(0.8));
    Star(cr, 8, w * 0.48, w * 0.08, 0);
    // The gradient's radius equals the size given to Star, 61.44 px, so the rays fade to nothing
    // toward their ends.
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, w * 0.48);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  });
  AddParticle(sink, "hit", 96, 96, false, false, [](cairo_t* cr, double w, double) {
    Star(cr, 7, w * 0.47, w * 0.2, 0.12);
    Paint::FillOutlined(cr, Rgb::Hex("#d8d8d8"), 3);
    Star(cr, 7, w * 0.32, w * 0.13, 0.12);
    Paint::FillOutlined(cr, kWhite, 0);
  });
  AddParticle(sink, "magic", 64, 64, true, false, [](cairo_t* cr, double w, double) {
    Paint::Glow(cr, 0, 0, w * 0.45, kWhite.WithAlpha(0.55));
    Star(cr, 4, w * 0.46, w * 0.07, 0);
    Paint::SetColour(cr, kWhite);
    cairo_fill(cr);
    // Only the smaller star turns, since the large one is already filled.
    cairo_rotate(cr, M_PI / 4);
    Star(cr, 4, w * 0.24, w * 0.05, 0);
    cairo_fill(cr);
  });
  AddParticle(sink, "debris", 32, 32, false, true, [](cairo_t* cr, double w, double) {
    const double r = w * 0.38;
    cairo_move_to(cr, -r, -r * 0.2);
    cairo_line_to(cr, -r * 0.3, -r);
    cairo_line_to(cr, r * 0.8, -r * 0.5);
    cairo_line_to(cr, r, r * 0.4);
    cairo_line_to(cr, -r * 0.2, r * 0.8);
    cairo_close_path(cr);
    Paint::FillShaded(cr, Rgb::Hex("#8b7f72"), -r, -r, r, r, 2);
  });
  AddParticle(sink, "ring", 128, 128, false, false, [](cairo_t* cr, double w, double) {
    cairo_arc(cr, 0, 0, w * 0.42, 0, 2 * M_PI);
    Paint::SetColour(cr, kWhite.WithAlpha(0.35));
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    // Stroking clears the path, so the circle is built again for the narrow bright line over the
    // 10 px faint one.
    cairo_arc(cr, 0, 0, w * 0.42, 0, 2 * M_PI);
    Paint::SetColour(cr, kWhite);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  });
  AddParticle(sink, "shockwave", 256, 256, false, false, [](cairo_t* cr, double w, double) {
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, w / 2);
    cairo_pattern_add_color_stop_rgba(p, 0.0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.6, 1, 1, 1, 0.1);
    cairo_pattern_add_color_stop_rgba(p, 0.88, 1, 1, 1, 0.9);
    // Brightness peaks at 0.88 of the radius, 112.64 px. Cairo extends a gradient's last stop
    // beyond its end, so alpha 0 here also keeps the corners clear, which cairo_paint covers too.
    cairo_pattern_add_color_stop_rgba(p, 1.0, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
  });
  // Each file gets its own seed: 31, 62 and 93.
  for (int variant = 1; variant <= 3; ++variant)
    AddParticle(sink, "lightning-bolt-" + std::to_string(variant), 96, 384, true, true,
                [variant](cairo_t* cr, double w, double h) { Lightning(cr, w, h, 31u * variant); });
}

}  // namespace World
