/*
 * Paints popup pictures with cairo, one canvas per picture, and passes them to Save under fixed
 * addresses. GeneratePopupArt runs the painters in turn, and none of them reads what another drew.
 * Inside a painter the order matters: shapes are layered from back to front, so later ones cover
 * earlier ones. Banner and Icon are shared layouts that take their colours from the caller, and
 * Icon also takes a callback that draws the symbol between the medallion and the gloss.
 */
#include "ui/PopupArt.h"

#include <cmath>
#include <functional>
#include <string>

#include "ui/UiPaint.h"

namespace {

using Paint::Rgb;
using namespace UiPaint;

// Collects the wedges in one path and fills them together, so a single radial gradient runs
// through them all and they fade alike with distance from the centre.
void Rays(const GenContext& c) {
  Paint::Canvas k(512, 512);
  cairo_t* cr = k.cr;
  constexpr int kRays = 16;
  for (int i = 0; i < kRays; ++i) {
    // The wedges start 2π/16 (22.5 degrees) apart but are only π/16 (11.25 degrees) wide, which
    // leaves gaps as wide as the rays.
    const double a = i * 2 * M_PI / kRays;
    cairo_move_to(cr, 256, 256);
    cairo_arc(cr, 256, 256, 256, a, a + M_PI / kRays);
    cairo_close_path(cr);
  }
  // The last stop has zero alpha at radius 256, exactly where the wedges end and the canvas stops,
  // so the rays have no hard outer edge.
  cairo_pattern_t* p = cairo_pattern_create_radial(256, 256, 20, 256, 256, 256);
  cairo_pattern_add_color_stop_rgba(p, 0, 1.0, 0.93, 0.62, 0.55);
  cairo_pattern_add_color_stop_rgba(p, 0.6, 1.0, 0.82, 0.36, 0.22);
  cairo_pattern_add_color_stop_rgba(p, 1, 1.0, 0.78, 0.3, 0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  Paint::Glow(cr, 256, 256, 150, Rgb{1.0, 0.9, 0.55, 0.5});
  Save(c, "art/ui/popup-rays.png", k);
}

// A wide banner with folded tails: the cloth's three tones, gold edges and a gloss.
void Banner(const GenContext& c, const std::string& address, Rgb light, Rgb mid, Rgb dark, Rgb trim) {
  Paint::Canvas k(600, 160);
  cairo_t* cr = k.cr;
  // The second pass mirrors the first: x becomes 600 - x, so the tail drawn from 4 to 92 lands
  // between 596 and 508. Save and restore keep the flip from reaching the cloth below.
  for (const double side : {0.0, 1.0}) {
    cairo_save(cr);
    if (side > 0) {
      cairo_translate(cr, 600, 0);
      cairo_scale(cr, -1, 1);
    }
    cairo_move_to(cr, 4, 46);
    cairo_line_to(cr, 92, 46);
    cairo_line_to(cr, 92, 146);
    cairo_line_to(cr, 4, 146);
    cairo_line_to(cr, 34, 96);
    cairo_close_path(cr);
    Paint::FillOutlined(cr, dark, 3);
    // The fold's lower part shows beneath the main cloth, which ends at y = 132 and is painted
    // afterwards over the tail's inner end.
    cairo_move_to(cr, 66, 132);
    cairo_line_to(cr, 98, 146);
    cairo_line_to(cr, 98, 126);
    cairo_close_path(cr);
    Paint::FillOutlined(cr, dark.Darker(0.4), 2);
    cairo_restore(cr);
  }
  Paint::RoundedRect(cr, 62, 8, 476, 124, 12);
  VerticalGradient(cr, 8, 132, {light, mid, dark});
  // The path is preserved so that the stroke outlines the same rounded shape; a plain fill would
  // clear it and leave nothing to stroke.
  cairo_fill_preserve(cr);
  Paint::SetColour(cr, dark.Darker(0.6));
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  // Both trim lines lie 10 pixels inside the cloth, whose edges are at y = 8 and y = 132.
  for (const double y : {18.0, 122.0}) {
    cairo_move_to(cr, 70, y);
    cairo_line_to(cr, 530, y);
    OutlinedStroke(cr, trim, 4, 1.5);
  }
  Gloss(cr, 66, 12, 468, 116, 10, 0.25);
  Save(c, address, k);
}

// A band that is dark in the middle of the screen and fades out towards its far end.
void Stripe(const GenContext& c) {
  Paint::Canvas k(256, 96);
  cairo_t* cr = k.cr;
  cairo_pattern_t* body = cairo_pattern_create_linear(0, 0, 256, 0);
  // Opaque where the two stripes meet at the centre, so their overlap does not show.
  cairo_pattern_add_color_stop_rgba(body, 0, 0.09, 0.11, 0.16, 1);
  cairo_pattern_add_color_stop_rgba(body, 0.1, 0.09, 0.11, 0.16, 0.9);
  cairo_pattern_add_color_stop_rgba(body, 0.7, 0.09, 0.11, 0.16, 0.75);
  cairo_pattern_add_color_stop_rgba(body, 1, 0.09, 0.11, 0.16, 0);
  // The body spans y = 6 to 90 and the gold lines take 3 to 6 and 90 to 93, so they touch without
  // overlapping. Move one and the other has to follow.
  cairo_rectangle(cr, 0, 6, 256, 84);
  cairo_set_source(cr, body);
  cairo_fill(cr);
  cairo_pattern_destroy(body);
  cairo_pattern_t* edge = cairo_pattern_create_linear(0, 0, 256, 0);
  cairo_pattern_add_color_stop_rgba(edge, 0, kGold.r, kGold.g, kGold.b, 1);
  cairo_pattern_add_color_stop_rgba(edge, 0.75, kGold.r, kGold.g, kGold.b, 0.7);
  cairo_pattern_add_color_stop_rgba(edge, 1, kGold.r, kGold.g, kGold.b, 0);
  for (const double y : {3.0, 90.0}) cairo_rectangle(cr, 0, y, 256, 3);
  cairo_set_source(cr, edge);
  cairo_fill(cr);
  cairo_pattern_destroy(edge);
  Save(c, "art/ui/result-stripe.png", k);
}

// A white symbol with a dark edge on a round medallion.
void Icon(const GenContext& c, const std::string& address, Rgb inner, Rgb outer,
          const std::function<void(cairo_t*)>& symbol) {
  Paint::Canvas k(96, 96);
  Medallion(k.cr, 48, 48, 45, inner, outer, kGoldLight, kGoldDark);
  // The callback draws in the canvas's own 96x96 coordinates, without scaling. No save and restore
  // surrounds it, so a symbol must leave the transform as it found it, or the gloss shifts too.
  symbol(k.cr);
  Gloss(k.cr, 14, 8, 68, 76, 30, 0.18);
  Save(c, address, k);
}

// The symbols are lambdas that capture the shared white by reference; Icon calls them before it
// returns, while that local is still alive.
void Icons(const GenContext& c) {
  const Rgb white{1, 1, 1};
  Icon(c, "art/icons/video.png", Rgb::Hex("#7EDB5E"), Rgb::Hex("#2E8A2C"), [&](cairo_t* cr) {
    Paint::RoundedRect(cr, 24, 30, 48, 36, 6);
    OutlinedStroke(cr, white, 5, 2);
    cairo_move_to(cr, 42, 38);
    cairo_line_to(cr, 58, 48);
    cairo_line_to(cr, 42, 58);
    cairo_close_path(cr);
    Paint::FillOutlined(cr, white, 2);
  });
  Icon(c, "art/icons/music.png", Rgb::Hex("#67B6FF"), Rgb::Hex("#2458B5"), [&](cairo_t* cr) {
    // An open path, so the two stems and the beam are stroked with no line joining the feet. The
    // note heads then cover the feet: the left one reaches x = 44, past its stem at 42.
    cairo_move_to(cr, 42, 62);
    cairo_line_to(cr, 42, 28);
    cairo_line_to(cr, 64, 24);
    cairo_line_to(cr, 64, 56);
    OutlinedStroke(cr, white, 5, 2);
    // Only the first entry names std::pair; the list's element type is deduced from it and the
    // bare braces take that type.
    for (const auto& [x, y] : {std::pair{36.0, 63.0}, {58.0, 57.0}}) {
      Paint::Ellipse(cr, x, y, 8, 6.5);
      Paint::FillOutlined(cr, white, 2);
    }
  });
  Icon(c, "art/icons/sound.png", Rgb::Hex("#FFD66B"), Rgb::Hex("#C7841F"), [&](cairo_t* cr) {
    cairo_move_to(cr, 24, 40);
    cairo_line_to(cr, 34, 40);
    cairo_line_to(cr, 48, 28);
    cairo_line_to(cr, 48, 68);
    cairo_line_to(cr, 34, 56);
    cairo_line_to(cr, 24, 56);
    cairo_close_path(cr);
    Paint::FillOutlined(cr, white, 2);
    for (const double r : {10.0, 19.0}) {
      // Starts the arc with no current point, since cairo_arc would otherwise draw a line to it
      // from wherever the path last stood.
      cairo_new_sub_path(cr);
      cairo_arc(cr, 50, 48, r, -0.8, 0.8);
      OutlinedStroke(cr, white, 4, 1.5);
    }
  });
  Icon(c, "art/icons/retry.png", Rgb::Hex("#67B6FF"), Rgb::Hex("#2458B5"), [&](cairo_t* cr) {
    // Angles grow clockwise on screen because y points down. The sweep of 4.8 radians, about 275
    // degrees, leaves a gap on the left; it starts near (31, 40), where the arrowhead is laid over
    // it.
    cairo_arc(cr, 48, 50, 20, -2.6, 2.2);
    OutlinedStroke(cr, white, 7, 2);
    cairo_move_to(cr, 20, 22);
    cairo_line_to(cr, 38, 38);
    cairo_line_to(cr, 16, 42);
    cairo_close_path(cr);
    Paint::FillOutlined(cr, white, 2);
  });
}

}  // namespace

void GeneratePopupArt(const GenContext& c) {
  Rays(c);
  Banner(c, "art/ui/banner-victory.png", Rgb::Hex("#5FA8FF"), Rgb::Hex("#2F63C8"), Rgb::Hex("#1B3A86"), kGold);
  Banner(c, "art/ui/banner-defeat.png", Rgb::Hex("#9A8C8C"), Rgb::Hex("#6B3A3C"), Rgb::Hex("#3E2224"),
         Rgb::Hex("#B9A68A"));
  Stripe(c);
  Icons(c);
}
