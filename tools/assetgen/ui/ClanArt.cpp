/*
 * Paints the five clan crests as 96 px icons. GenerateClanArt gives Crest a path, a field colour
 * and an Emblem function; Crest builds the shield from back to front, calling ShieldPath again for
 * each layer, then scales the emblem's 100-unit box onto it and saves the canvas.
 */
#include "ui/ClanArt.h"

#include <functional>
#include <string>

#include "ui/Emblems.h"
#include "ui/UiPaint.h"

namespace {

using Paint::Rgb;
using namespace UiPaint;

constexpr int kIcon = 96;

// A shield's outline: a flat top with rounded shoulders, straight flanks and a point below.
void ShieldPath(cairo_t* cr, double x, double y, double w, double h) {
  const double r = w * 0.12, mid = x + w / 2, flank = y + h * 0.52;
  // Clears what an earlier step may have left, so that the outline is filled alone.
  cairo_new_path(cr);
  cairo_move_to(cr, x + r, y);
  cairo_line_to(cr, x + w - r, y);
  cairo_curve_to(cr, x + w, y, x + w, y, x + w, y + r);
  cairo_line_to(cr, x + w, flank);
  cairo_curve_to(cr, x + w, y + h * 0.78, mid + w * 0.2, y + h * 0.92, mid, y + h);
  cairo_curve_to(cr, mid - w * 0.2, y + h * 0.92, x, y + h * 0.78, x, flank);
  cairo_line_to(cr, x, y + r);
  cairo_curve_to(cr, x, y, x, y, x + r, y);
  cairo_close_path(cr);
}

// The crest: a soft drop shadow, the gold rim, the field in the clan's colour lit from the upper
// left, a gloss across its top and the symbol on it.
void Crest(const GenContext& c, const std::string& address, Rgb field, const std::function<void(cairo_t*)>& symbol) {
  Paint::Canvas k(kIcon, kIcon);
  cairo_t* cr = k.cr;
  constexpr double x = 10, y = 5, w = 76, h = 86, rim = 5;
  // The shift applies inside this save and restore, so the shadow peeks out below and to the right
  // while the shield stays put.
  cairo_save(cr);
  cairo_translate(cr, 1.5, 3);
  ShieldPath(cr, x, y, w, h);
  Paint::SetColour(cr, Rgb{0.05, 0.04, 0.03, 0.4});
  cairo_fill(cr);
  cairo_restore(cr);
  ShieldPath(cr, x, y, w, h);
  VerticalGradient(cr, y, y + h, {kGoldLight, kGold, kGoldDark});
  // Keeps the path for the stroke that follows; a plain fill would discard it.
  cairo_fill_preserve(cr);
  Paint::SetColour(cr, kGoldDark.Darker(0.55));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The inset field is 66 by 74. The extra 2 off its height leave 7 px of gold at the point
  // against 5 at the top.
  ShieldPath(cr, x + rim, y + rim, w - 2 * rim, h - 2 * rim - 2);
  Paint::SetGradient(cr, x, y, x + w * 0.7, y + h, field.Lighter(0.18), field.Darker(0.45));
  cairo_fill_preserve(cr);
  Paint::SetColour(cr, kInk.WithAlpha(0.6));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // A clip lasts until the restore, so without this pair it would cut the symbol too.
  cairo_save(cr);
  ShieldPath(cr, x + rim, y + rim, w - 2 * rim, h - 2 * rim - 2);
  cairo_clip(cr);
  Gloss(cr, x, y, w, h * 0.8, 10, 0.22);
  cairo_restore(cr);
  cairo_save(cr);
  // The symbol's box covers x 17 to 79 and y 14 to 76, centred across but set high, where the
  // shield is widest.
  constexpr double side = 62;
  cairo_translate(cr, (kIcon - side) / 2, y + 9);
  cairo_scale(cr, side / 100.0, side / 100.0);
  symbol(cr);
  cairo_restore(cr);
  Save(c, address, k);
}

}  // namespace

void GenerateClanArt(const GenContext& c) {
  Crest(c, "art/icons/clans/infantry.png", Rgb::Hex("#2F5BB8"), Emblem::Sword);
  Crest(c, "art/icons/clans/ranger.png", Rgb::Hex("#2E7A44"), Emblem::Bow);
  Crest(c, "art/icons/clans/utility.png", Rgb::Hex("#5B4A9A"), Emblem::Spear);
  Crest(c, "art/icons/clans/cavalry.png", Rgb::Hex("#A8322E"), Emblem::HorseHead);
  Crest(c, "art/icons/clans/siege.png", Rgb::Hex("#8A5A2A"), Emblem::Catapult);
}
