#include "ui/ArmyEmblems.h"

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
  cairo_save(cr);
  cairo_translate(cr, 1.5, 3);
  ShieldPath(cr, x, y, w, h);
  Paint::SetColour(cr, Rgb{0.05, 0.04, 0.03, 0.4});
  cairo_fill(cr);
  cairo_restore(cr);
  ShieldPath(cr, x, y, w, h);
  VerticalGradient(cr, y, y + h, {kGoldLight, kGold, kGoldDark});
  cairo_fill_preserve(cr);
  Paint::SetColour(cr, kGoldDark.Darker(0.55));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  ShieldPath(cr, x + rim, y + rim, w - 2 * rim, h - 2 * rim - 2);
  Paint::SetGradient(cr, x, y, x + w * 0.7, y + h, field.Lighter(0.18), field.Darker(0.45));
  cairo_fill_preserve(cr);
  Paint::SetColour(cr, kInk.WithAlpha(0.6));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_save(cr);
  ShieldPath(cr, x + rim, y + rim, w - 2 * rim, h - 2 * rim - 2);
  cairo_clip(cr);
  Gloss(cr, x, y, w, h * 0.8, 10, 0.22);
  cairo_restore(cr);
  cairo_save(cr);
  constexpr double side = 62;
  cairo_translate(cr, (kIcon - side) / 2, y + 9);
  cairo_scale(cr, side / 100.0, side / 100.0);
  symbol(cr);
  cairo_restore(cr);
  Save(c, address, k);
}

// One soldier of the population's squad, head and shoulders: a blue tabard, a steel helmet with
// its nasal, seen from the front. `s` scales it about its own foot (cx, base).
void Soldier(cairo_t* cr, double cx, double base, double s, double shade) {
  const Rgb tabard = Rgb::Hex("#3A68C8").Darker(shade), steel = Rgb::Hex("#D4DCE6").Darker(shade);
  const Rgb skin = Rgb::Hex("#F0C8A0").Darker(shade);
  cairo_save(cr);
  cairo_translate(cr, cx, base);
  cairo_scale(cr, s, s);
  cairo_new_path(cr);
  cairo_move_to(cr, -26, 0);
  cairo_curve_to(cr, -26, -22, -16, -30, 0, -30);
  cairo_curve_to(cr, 16, -30, 26, -22, 26, 0);
  cairo_close_path(cr);
  Paint::FillShaded(cr, tabard, -26, -30, 26, 0, 3);
  cairo_arc(cr, 0, -42, 14, 0, 2 * M_PI);
  Paint::FillShaded(cr, skin, -14, -56, 14, -28, 3);
  for (const double eye : {-5.5, 5.5}) {
    cairo_arc(cr, eye, -42, 2.2, 0, 2 * M_PI);
    Paint::SetColour(cr, UiPaint::kInk);
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  cairo_arc(cr, 0, -49, 16, M_PI, 2 * M_PI);
  cairo_line_to(cr, 17, -47);
  cairo_line_to(cr, -17, -47);
  cairo_close_path(cr);
  Paint::FillShaded(cr, steel, -17, -65, 17, -47, 3);
  cairo_rectangle(cr, -2.5, -48, 5, 9);
  Paint::FillOutlined(cr, steel.Darker(0.2), 1.5);
  cairo_restore(cr);
}

// Three soldiers abreast, the middle one in front.
void Population(const GenContext& c) {
  Paint::Canvas k(kIcon, kIcon);
  cairo_t* cr = k.cr;
  Paint::ContactShadow(cr, 48, 86, 40, 6, 0.3);
  Soldier(cr, 24, 84, 0.8, 0.25);
  Soldier(cr, 72, 84, 0.8, 0.25);
  Soldier(cr, 48, 88, 1, 0);
  Save(c, "art/icons/population.png", k);
}

}  // namespace

void GenerateArmyEmblems(const GenContext& c) {
  Population(c);
  Crest(c, "art/icons/clans/infantry.png", Rgb::Hex("#2F5BB8"), Emblem::Sword);
  Crest(c, "art/icons/clans/ranger.png", Rgb::Hex("#2E7A44"), Emblem::Bow);
  Crest(c, "art/icons/clans/utility.png", Rgb::Hex("#5B4A9A"), Emblem::Spear);
  Crest(c, "art/icons/clans/cavalry.png", Rgb::Hex("#A8322E"), Emblem::HorseHead);
  Crest(c, "art/icons/clans/siege.png", Rgb::Hex("#8A5A2A"), Emblem::Catapult);
}
