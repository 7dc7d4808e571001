#include "ui/SiteArt.h"

#include <cmath>
#include <string>

#include "ui/Emblems.h"
#include "ui/UiPaint.h"

namespace {

using Paint::Rgb;
constexpr double kPi = 3.14159265358979;

// The cloth colours of the rally flags, by site (the game tints their discs alike).
const Rgb kFlagColours[] = {Rgb::Hex("#3373F2"), Rgb::Hex("#D93333"), Rgb::Hex("#33B34D"),
                            Rgb::Hex("#F2B326"), Rgb::Hex("#994DD9"), Rgb::Hex("#26BFCC")};

// A site seen from straight above (the ground lays it in perspective): trodden earth, a
// dashed rope ring on four stakes and a plus in the middle. Lit, the rope turns to glowing gold.
void SiteMark(const GenContext& c, const std::string& address, bool lit) {
  constexpr int kSize = 256;
  constexpr double kMid = kSize / 2.0;
  Paint::Canvas k(kSize, kSize);
  cairo_t* cr = k.cr;
  cairo_pattern_t* earth = cairo_pattern_create_radial(kMid, kMid, 0, kMid, kMid, 120);
  cairo_pattern_add_color_stop_rgba(earth, 0, 0.55, 0.42, 0.27, 0.62);
  cairo_pattern_add_color_stop_rgba(earth, 0.75, 0.5, 0.38, 0.24, 0.5);
  cairo_pattern_add_color_stop_rgba(earth, 1, 0.45, 0.34, 0.2, 0);
  cairo_set_source(cr, earth);
  cairo_arc(cr, kMid, kMid, 120, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(earth);
  if (lit) Paint::Glow(cr, kMid, kMid, 126, Rgb::Hex("#FFD966").WithAlpha(0.55));

  const Rgb rope = lit ? Rgb::Hex("#FFE38A") : Rgb::Hex("#EFE2C0");
  const double dash[] = {22, 12};
  cairo_set_dash(cr, dash, lit ? 0 : 2, 0);
  cairo_arc(cr, kMid, kMid, 100, 0, 2 * kPi);
  UiPaint::OutlinedStroke(cr, rope, lit ? 9 : 7, 2.5);
  cairo_set_dash(cr, nullptr, 0, 0);

  for (int i = 0; i < 4; ++i) {
    const double a = kPi / 4 + i * kPi / 2;
    const double x = kMid + std::cos(a) * 100, y = kMid + std::sin(a) * 100;
    Paint::RoundedRect(cr, x - 9, y - 9, 18, 18, 4);
    Paint::FillShadedPath(cr, Rgb::Hex("#8A5A2E"));
  }

  cairo_arc(cr, kMid, kMid, 34, 0, 2 * kPi);
  Paint::SetColour(cr, Rgb{0.1, 0.08, 0.06, lit ? 0.55 : 0.4});
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, kMid - 26, kMid - 26);
  cairo_scale(cr, 0.52, 0.52);
  Emblem::Plus(cr);
  cairo_restore(cr);
  UiPaint::Save(c, address, k);
}

// A builder's sledgehammer in a 100x100 box, head up and to the right, over a few broken bricks.
void Sledgehammer(cairo_t* cr) {
  for (const auto& [x, y, w] : {std::tuple{20.0, 80.0, 20.0}, {44.0, 84.0, 16.0}, {64.0, 78.0, 18.0}}) {
    Paint::RoundedRect(cr, x, y, w, 11, 2);
    Paint::FillShadedPath(cr, Rgb::Hex("#B5573A"));
  }
  cairo_move_to(cr, 22, 74);
  cairo_line_to(cr, 62, 34);
  UiPaint::OutlinedStroke(cr, Rgb::Hex("#9A6A3A"), 9, 2.5);
  cairo_save(cr);
  cairo_translate(cr, 66, 30);
  cairo_rotate(cr, -kPi / 4);
  Paint::RoundedRect(cr, -24, -13, 48, 26, 4);
  cairo_restore(cr);
  Paint::FillShadedPath(cr, Rgb::Hex("#B8C2CC"));
}

// A symbol on a round medallion, 96 pixels (or `size`).
void Badge(const GenContext& c, const std::string& address, Rgb inner, Rgb outer, void (*symbol)(cairo_t*),
           int size = 96) {
  Paint::Canvas k(size, size);
  const double s = size / 96.0;
  cairo_scale(k.cr, s, s);
  UiPaint::Medallion(k.cr, 48, 48, 45, inner, outer, UiPaint::kGoldLight, UiPaint::kGoldDark);
  cairo_translate(k.cr, 20, 20);
  cairo_scale(k.cr, 0.56, 0.56);
  symbol(k.cr);
  UiPaint::Save(c, address, k);
}

// A banner on a pole: the pole stands at 22 % of the width, the swallow-tailed cloth flies
// right of it with a gold trim and a pale roundel for the troop class's icon.
void Flag(const GenContext& c, int index) {
  constexpr int kW = 136, kH = 208;
  constexpr double kPole = kW * 0.22;
  Paint::Canvas k(kW, kH);
  cairo_t* cr = k.cr;
  Paint::ContactShadow(cr, kPole, kH - 6, 20, 5, 0.4);
  Paint::RoundedRect(cr, kPole - 4, 12, 8, kH - 16, 3);
  Paint::FillShadedPath(cr, Rgb::Hex("#7A5230"));
  cairo_arc(cr, kPole, 11, 8, 0, 2 * kPi);
  Paint::FillShadedPath(cr, UiPaint::kGold);

  const Rgb cloth = kFlagColours[index];
  cairo_move_to(cr, kPole + 3, 20);
  cairo_curve_to(cr, kPole + 40, 12, kPole + 70, 28, kW - 6, 20);
  cairo_line_to(cr, kW - 26, 72);
  cairo_line_to(cr, kW - 6, 126);
  cairo_curve_to(cr, kPole + 70, 134, kPole + 40, 118, kPole + 3, 126);
  cairo_close_path(cr);
  cairo_path_t* shape = cairo_copy_path(cr);
  Paint::FillShaded(cr, cloth, kPole, 14, kW, 134, 3);
  // The gold trim runs just inside the cloth's edge.
  cairo_save(cr);
  cairo_append_path(cr, shape);
  cairo_clip_preserve(cr);
  Paint::SetColour(cr, UiPaint::kGold.WithAlpha(0.9));
  cairo_set_line_width(cr, 9);
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_path_destroy(shape);
  cairo_arc(cr, 74, 78, 30, 0, 2 * kPi);
  Paint::FillOutlined(cr, Rgb::Hex("#F4EBD6"), 3);
  UiPaint::Save(c, "art/rally/flag-" + std::to_string(index) + ".png", k);
}

// Two crossed swords, in a 100x100 box.
void CrossedSwords(cairo_t* cr) {
  for (const double turn : {-kPi / 4, kPi / 4}) {
    cairo_save(cr);
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, turn);
    cairo_translate(cr, -50, -50);
    Emblem::Sword(cr);
    cairo_restore(cr);
  }
}

// A sword pointing down, for the marks round a flag's target.
void SwordMark(const GenContext& c) {
  Paint::Canvas k(80, 80);
  cairo_translate(k.cr, 40, 40);
  cairo_rotate(k.cr, kPi * 0.75);
  cairo_translate(k.cr, -36, -36);
  cairo_scale(k.cr, 0.72, 0.72);
  Emblem::Sword(k.cr);
  UiPaint::Save(c, "art/rally/sword-mark.png", k);
}

}  // namespace

void GenerateSiteArt(const GenContext& context) {
  SiteMark(context, "art/sites/site-mark.png", false);
  SiteMark(context, "art/sites/site-mark-lit.png", true);
  Badge(context, "art/sites/demolish.png", Rgb::Hex("#C8402E"), Rgb::Hex("#6A1A12"), Sledgehammer);
  Badge(context, "art/sites/wave-attack.png", Rgb::Hex("#E0502E"), Rgb::Hex("#7A1A10"), CrossedSwords);
  Badge(context, "art/sites/hammer.png", Rgb::Hex("#3A4556"), Rgb::Hex("#1C222C"), Sledgehammer, 64);
  for (int i = 0; i < static_cast<int>(std::size(kFlagColours)); ++i) Flag(context, i);
  SwordMark(context);
}
