#include "ui/HudArt.h"

#include <cmath>
#include <functional>
#include <string>

#include "ui/Emblems.h"
#include "ui/UiPaint.h"

namespace {

using Paint::Rgb;
using namespace UiPaint;
using Draw = std::function<void(cairo_t*)>;

// An emblem (drawn in a 100 x 100 box) scaled into a square at (x, y) of side `size`.
void EmblemAt(cairo_t* cr, double x, double y, double size, const Draw& draw) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, size / 100.0, size / 100.0);
  draw(cr);
  cairo_restore(cr);
}

void Plates(const GenContext& c) {
  {  // The counters' and the timer's plate: dark glass over the field, a thin gold rim.
    Paint::Canvas k(96, 60);
    Plate(k.cr, 1, 1, 94, 58, 18, Rgb::Hex("#2A3342").WithAlpha(0.93), Rgb::Hex("#151A22").WithAlpha(0.93), kGoldLight,
          kGoldDark, 3);
    Save(c, "art/hud/bar.png", k, {22, 22, 22, 22});
  }
  {  // The warning banner: crimson with a bright rim.
    Paint::Canvas k(96, 52);
    Plate(k.cr, 1, 1, 94, 50, 14, Rgb::Hex("#D8413A"), Rgb::Hex("#8C1A1A"), Rgb::Hex("#FFD0A0"), Rgb::Hex("#7A2A12"),
          3);
    Gloss(k.cr, 4, 3, 88, 22, 10, 0.25);
    Save(c, "art/hud/warning.png", k, {20, 20, 20, 20});
  }
  {  // The queued-troops badge: a red disc with a light rim.
    Paint::Canvas k(48, 48);
    Medallion(k.cr, 24, 24, 22, Rgb::Hex("#F0584A"), Rgb::Hex("#A11C1C"), Rgb::Hex("#FFE6C0"), Rgb::Hex("#8A3A1A"));
    Save(c, "art/hud/stack-badge.png", k);
  }
}

// The troop card: a hollow gold frame laid over the site's band, a held look and the bands.
void Cards(const GenContext& c) {
  constexpr int w = 112, h = 158;  // drawn at its own size: a stretched copy costs the software renderer dear
  {
    Paint::Canvas k(w, h);
    cairo_t* cr = k.cr;
    Paint::RoundedRect(cr, 2, 2, w - 4, h - 4, 14);
    Paint::RoundedRect(cr, 8, 8, w - 16, h - 16, 9);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    VerticalGradient(cr, 2, h - 2, {kGoldLight, kGold, kGoldDark, kGold});
    cairo_fill(cr);
    cairo_set_line_width(cr, 1.5);
    Paint::RoundedRect(cr, 2.75, 2.75, w - 5.5, h - 5.5, 14);
    Paint::SetColour(cr, kGoldDark.Darker(0.5));
    cairo_stroke(cr);
    Paint::RoundedRect(cr, 8, 8, w - 16, h - 16, 9);
    Paint::SetColour(cr, kInk.WithAlpha(0.8));
    cairo_stroke(cr);
    // The price strip along the bottom.
    cairo_rectangle(cr, 8, h - 42, w - 16, 34);
    Paint::SetColour(cr, Rgb{0.04, 0.05, 0.07, 0.55});
    cairo_fill(cr);
    Save(c, "art/hud/card.png", k);
  }
  {  // Held: a bright wash that says "let go to buy".
    Paint::Canvas k(w, h);
    Paint::RoundedRect(k.cr, 4, 4, w - 8, h - 8, 12);
    VerticalGradient(k.cr, 4, h - 4, {Rgb{1, 0.95, 0.7, 0.45}, Rgb{1, 0.85, 0.4, 0.15}});
    cairo_fill_preserve(k.cr);
    cairo_set_line_width(k.cr, 4);
    Paint::SetColour(k.cr, Rgb{1, 0.95, 0.6, 0.9});
    cairo_stroke(k.cr);
    Save(c, "art/hud/card-locked.png", k);
  }
  // One colour per build site, so each construction's button reads apart.
  const Rgb bands[] = {Rgb::Hex("#3567C8"), Rgb::Hex("#2F9A5A"), Rgb::Hex("#8A4FC8"),
                       Rgb::Hex("#1F9AA8"), Rgb::Hex("#C84A3A"), Rgb::Hex("#C8952F")};
  for (int i = 0; i < 6; ++i) {
    Paint::Canvas k(w, h);
    Paint::RoundedRect(k.cr, 4, 4, w - 8, h - 8, 12);
    VerticalGradient(k.cr, 4, h - 4, {bands[i].Lighter(0.25), bands[i], bands[i].Darker(0.55)});
    cairo_fill(k.cr);
    Paint::Glow(k.cr, w / 2.0, 62, 50, Rgb{1, 1, 1, 0.35});
    Save(c, "art/hud/card-band-" + std::to_string(i) + ".png", k);
  }
}

// A round order button: slate when idle; when its order was just given, hot red-gold with a halo.
void OrderButton(const GenContext& c, const std::string& name, const Draw& emblem) {
  for (const bool active : {false, true}) {
    Paint::Canvas k(96, 96);
    if (active) Paint::Glow(k.cr, 48, 48, 48, Rgb::Hex("#FFC94A"));
    const Rgb inner = active ? Rgb::Hex("#E2573C") : Rgb::Hex("#46536A");
    const Rgb outer = active ? Rgb::Hex("#7E1C14") : Rgb::Hex("#1C222C");
    Medallion(k.cr, 48, 48, active ? 44 : 42, inner, outer, active ? Rgb::Hex("#FFF1B8") : kGoldLight,
              active ? Rgb::Hex("#B07A1E") : kGoldDark);
    EmblemAt(k.cr, 22, 22, 52, emblem);
    Gloss(k.cr, 16, 10, 64, 40, 20, active ? 0.22 : 0.15);
    Save(c, "art/hud/order-" + name + (active ? "-active" : "") + ".png", k);
  }
}

void Icons(const GenContext& c) {
  OrderButton(c, "attack", Emblem::Sword);
  OrderButton(c, "back", Emblem::House);
  OrderButton(c, "defend", Emblem::Shield);
  {  // The gold mine: a pick over a heap of bars on an earthy medallion.
    Paint::Canvas k(128, 128);
    Medallion(k.cr, 64, 64, 60, Rgb::Hex("#7A5A36"), Rgb::Hex("#3A2816"), kGoldLight, kGoldDark);
    EmblemAt(k.cr, 24, 40, 80, Emblem::GoldBars);
    EmblemAt(k.cr, 30, 14, 66, Emblem::Pickaxe);
    Gloss(k.cr, 20, 12, 88, 52, 26, 0.18);
    Save(c, "art/hud/gold-mine.png", k);
  }
  {  // The army counter's mark: a shield with a sword across it.
    Paint::Canvas k(96, 96);
    EmblemAt(k.cr, 8, 8, 80, Emblem::Shield);
    EmblemAt(k.cr, 22, 18, 60, Emblem::Sword);
    Save(c, "art/hud/army.png", k);
  }
  {  // The timer's clock.
    Paint::Canvas k(96, 96);
    cairo_t* cr = k.cr;
    cairo_arc(cr, 48, 50, 38, 0, 2 * M_PI);
    Paint::FillShaded(cr, Rgb::Hex("#F2E6C8"), 10, 12, 86, 88, 3);
    cairo_arc(cr, 48, 50, 38, 0, 2 * M_PI);
    cairo_set_line_width(cr, 6);
    Paint::SetColour(cr, kGold);
    cairo_stroke(cr);
    cairo_move_to(cr, 48, 50);
    cairo_line_to(cr, 48, 24);
    cairo_move_to(cr, 48, 50);
    cairo_line_to(cr, 66, 58);
    OutlinedStroke(cr, Rgb::Hex("#2A2018"), 5, 1);
    Save(c, "art/hud/clock.png", k);
  }
  {  // The off-screen enemy arrow, pointing up (the HUD turns it).
    Paint::Canvas k(64, 64);
    cairo_t* cr = k.cr;
    cairo_move_to(cr, 32, 4);
    cairo_line_to(cr, 58, 34);
    cairo_line_to(cr, 42, 34);
    cairo_line_to(cr, 42, 60);
    cairo_line_to(cr, 22, 60);
    cairo_line_to(cr, 22, 34);
    cairo_line_to(cr, 6, 34);
    cairo_close_path(cr);
    Paint::FillShadedPath(cr, Rgb::Hex("#FFE2C0"), 2.5);
    Save(c, "art/hud/enemy-arrow.png", k);
  }
  // The upkeep banner's coin: its ring says how much of the gold the army leaves.
  const std::pair<const char*, Rgb> upkeeps[] = {
      {"green", Rgb::Hex("#5ED04A")}, {"yellow", Rgb::Hex("#F2C230")}, {"red", Rgb::Hex("#E8473A")}};
  for (const auto& [name, ring] : upkeeps) {
    Paint::Canvas k(64, 64);
    Medallion(k.cr, 32, 32, 30, ring.Lighter(0.3), ring.Darker(0.35), ring.Lighter(0.6), ring.Darker(0.6));
    EmblemAt(k.cr, 12, 12, 40, Emblem::Coin);
    Save(c, std::string("art/hud/upkeep-") + name + ".png", k);
  }
}

}  // namespace

void GenerateHudArt(const GenContext& context) {
  Plates(context);
  Cards(context);
  Icons(context);
}
