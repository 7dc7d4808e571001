#include "ui/TroopArt.h"

#include <cmath>

#include "ui/UiPaint.h"

namespace {

using Paint::Rgb;
using namespace UiPaint;

// A round stone dais seen from the front: its side band, its top with a worn gold rim and a
// soft light where the troop stands.
void Pedestal(const GenContext& c) {
  constexpr double W = 320, H = 120, cx = W / 2, top = 44, rx = 150, ry = 36, depth = 26;
  Paint::Canvas k(static_cast<int>(W), static_cast<int>(H));
  Paint::ContactShadow(k.cr, cx, top + depth + 6, rx + 6, ry + 4, 0.45);
  // The side band: the lower half of the top ellipse carried down by the depth.
  cairo_move_to(k.cr, cx - rx, top);
  cairo_line_to(k.cr, cx - rx, top + depth);
  cairo_save(k.cr);
  cairo_translate(k.cr, cx, top + depth);
  cairo_scale(k.cr, rx, ry);
  cairo_arc_negative(k.cr, 0, 0, 1, M_PI, 0);
  cairo_restore(k.cr);
  cairo_line_to(k.cr, cx + rx, top);
  cairo_close_path(k.cr);
  VerticalGradient(k.cr, top, top + depth + ry, {Rgb::Hex("#4A5566"), Rgb::Hex("#2A313D"), Rgb::Hex("#1A1F28")});
  cairo_fill_preserve(k.cr);
  Paint::SetColour(k.cr, kInk);
  cairo_set_line_width(k.cr, 2.5);
  cairo_stroke(k.cr);
  // The top face with its rim.
  Paint::Ellipse(k.cr, cx, top, rx, ry);
  VerticalGradient(k.cr, top - ry, top + ry, {Rgb::Hex("#6C7A8E"), Rgb::Hex("#465264")});
  cairo_fill_preserve(k.cr);
  Paint::SetColour(k.cr, kGoldDark);
  cairo_set_line_width(k.cr, 6);
  cairo_stroke_preserve(k.cr);
  Paint::SetColour(k.cr, kGold);
  cairo_set_line_width(k.cr, 3);
  cairo_stroke(k.cr);
  Paint::Ellipse(k.cr, cx, top, rx - 22, ry - 8);
  Paint::SetColour(k.cr, Rgb::Hex("#2E3644").WithAlpha(0.6));
  cairo_set_line_width(k.cr, 2);
  cairo_stroke(k.cr);
  // Flagstones: a few seams across the top.
  for (int i = 1; i < 6; ++i) {
    const double a = M_PI * i / 6;
    cairo_move_to(k.cr, cx + (rx - 22) * std::cos(a), top + (ry - 8) * std::sin(a) * 0.2);
    cairo_line_to(k.cr, cx + (rx - 4) * std::cos(a), top + (ry - 3) * std::sin(a));
  }
  Paint::SetColour(k.cr, Rgb::Hex("#2E3644").WithAlpha(0.5));
  cairo_set_line_width(k.cr, 1.5);
  cairo_stroke(k.cr);
  cairo_save(k.cr);
  cairo_translate(k.cr, cx, top);
  cairo_scale(k.cr, 1, ry / rx);
  Paint::Glow(k.cr, 0, 0, rx * 0.6, Rgb::Hex("#FFF4C8").WithAlpha(0.4));
  cairo_restore(k.cr);
  Save(c, "art/menu/troop-pedestal.png", k);
}

// The marker of a page: a small gem, lit for the page shown.
void PageDot(const GenContext& c, const char* address, Rgb light, Rgb dark) {
  Paint::Canvas k(28, 28);
  Medallion(k.cr, 14, 14, 11, light, dark, kGoldLight, kGoldDark);
  cairo_arc(k.cr, 10.5, 10.5, 3, 0, 2 * M_PI);
  Paint::SetColour(k.cr, Rgb::Hex("#FFFFFF").WithAlpha(0.55));
  cairo_fill(k.cr);
  Save(c, address, k);
}

}  // namespace

void GenerateTroopArt(const GenContext& context) {
  Pedestal(context);
  PageDot(context, "art/menu/page-on.png", Rgb::Hex("#FFE58A"), Rgb::Hex("#D4862A"));
  PageDot(context, "art/menu/page-off.png", Rgb::Hex("#5A6476"), Rgb::Hex("#2A313D"));
}
