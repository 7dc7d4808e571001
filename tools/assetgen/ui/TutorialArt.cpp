#include "ui/TutorialArt.h"

#include <cmath>

#include "ui/UiPaint.h"

namespace {

using Paint::Rgb;
constexpr double kPi = 3.14159265358979;

// A parchment speech plate with a gold rim; sliced, so it stretches to any text.
void Bubble(const GenContext& c) {
  Paint::Canvas k(192, 128);
  cairo_t* cr = k.cr;
  UiPaint::Plate(cr, 6, 6, 180, 116, 26, Rgb::Hex("#FFF6DE"), Rgb::Hex("#EAD6A8"), UiPaint::kGoldLight,
                 UiPaint::kGoldDark, 6);
  UiPaint::Gloss(cr, 12, 12, 168, 50, 20, 0.3);
  UiPaint::Save(c, "art/ui/tutorial-bubble.png", k, {44, 44, 44, 44});
}

// The guide's portrait: a helmeted captain on a round medallion, beside every bubble.
void Guide(const GenContext& c) {
  Paint::Canvas k(160, 160);
  cairo_t* cr = k.cr;
  UiPaint::Medallion(cr, 80, 80, 74, Rgb::Hex("#5B7FB8"), Rgb::Hex("#2B4168"), UiPaint::kGoldLight, UiPaint::kGoldDark);
  Paint::Ellipse(cr, 80, 122, 44, 26);  // shoulders
  Paint::FillShadedPath(cr, Rgb::Hex("#B23A3A"));
  Paint::Ellipse(cr, 80, 82, 28, 32);  // face
  Paint::FillShadedPath(cr, Rgb::Hex("#F1C9A0"));
  cairo_arc(cr, 80, 72, 32, kPi, 2 * kPi);  // helmet
  cairo_close_path(cr);
  Paint::FillShadedPath(cr, Rgb::Hex("#C9D2DC"));
  cairo_move_to(cr, 80, 38);
  cairo_line_to(cr, 80, 22);
  UiPaint::OutlinedStroke(cr, Rgb::Hex("#D94B3B"), 8);
  for (double x : {70.0, 90.0}) {
    Paint::Ellipse(cr, x, 86, 3.5, 4.5);
    Paint::SetColour(cr, UiPaint::kInk);
    cairo_fill(cr);
  }
  cairo_move_to(cr, 68, 102);
  cairo_curve_to(cr, 74, 108, 86, 108, 92, 102);
  UiPaint::OutlinedStroke(cr, Rgb::Hex("#6B3A22"), 3, 0);
  UiPaint::Save(c, "art/ui/tutorial-guide.png", k);
}

// A gloved hand pointing up and to the left; its finger tip is the picture's top-left corner area
// (about 18%, 8%), which the game puts on the target.
void Hand(const GenContext& c) {
  Paint::Canvas k(160, 192);
  cairo_t* cr = k.cr;
  cairo_save(cr);
  cairo_translate(cr, 80, 100);
  cairo_rotate(cr, -0.45);
  Paint::RoundedRect(cr, -14, -92, 28, 86, 14);  // index finger
  Paint::FillShadedPath(cr, Rgb::Hex("#FFFFFF"), 4);
  Paint::RoundedRect(cr, -38, -18, 80, 84, 26);  // palm with the folded fingers
  Paint::FillShadedPath(cr, Rgb::Hex("#FFFFFF"), 4);
  for (double x : {-4.0, 14.0}) {
    cairo_move_to(cr, x, -12);
    cairo_line_to(cr, x, 14);
    UiPaint::OutlinedStroke(cr, Rgb::Hex("#C9CFD8"), 3, 0);
  }
  Paint::RoundedRect(cr, -50, 6, 30, 50, 14);  // thumb
  Paint::FillShadedPath(cr, Rgb::Hex("#F4F6FA"), 4);
  Paint::RoundedRect(cr, -34, 60, 72, 24, 8);  // cuff
  Paint::FillShadedPath(cr, UiPaint::kGold, 4);
  cairo_restore(cr);
  UiPaint::Save(c, "art/ui/tutorial-hand.png", k);
}

// A glowing gold ring with four chevrons pointing in: the target marker.
void TargetRing(const GenContext& c) {
  constexpr double kMid = 128;
  Paint::Canvas k(256, 256);
  cairo_t* cr = k.cr;
  Paint::Glow(cr, kMid, kMid, 120, Rgb::Hex("#FFE48A").WithAlpha(0.5));
  cairo_arc(cr, kMid, kMid, 78, 0, 2 * kPi);
  UiPaint::OutlinedStroke(cr, Rgb::Hex("#FFE38A"), 9, 3);
  for (int i = 0; i < 4; ++i) {
    const double a = i * kPi / 2;
    const double ox = std::cos(a), oy = std::sin(a), px = -oy, py = ox;
    cairo_move_to(cr, kMid + ox * 118 + px * 16, kMid + oy * 118 + py * 16);
    cairo_line_to(cr, kMid + ox * 94, kMid + oy * 94);
    cairo_line_to(cr, kMid + ox * 118 - px * 16, kMid + oy * 118 - py * 16);
    UiPaint::OutlinedStroke(cr, UiPaint::kGold, 8, 3);
  }
  UiPaint::Save(c, "art/ui/tutorial-ring.png", k);
}

// The spotlight's hole: clear in the middle, feathering to the shade at the rim (its colour and
// opacity baked in); the game tiles the rest of the screen with the same shade around it.
void Spotlight(const GenContext& c) {
  constexpr double kMid = 128;
  Paint::Canvas k(256, 256);
  cairo_t* cr = k.cr;
  cairo_rectangle(cr, 0, 0, 256, 256);
  cairo_pattern_t* shade = cairo_pattern_create_radial(kMid, kMid, 0, kMid, kMid, kMid);
  cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(shade, 0.62, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(shade, 1, 0.02, 0.03, 0.06, 0.62);  // the game's shade
  cairo_pattern_set_extend(shade, CAIRO_EXTEND_PAD);                    // the corners as dark as the shade around
  cairo_set_source(cr, shade);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
  UiPaint::Save(c, "art/ui/tutorial-spotlight.png", k);
}

// The mission line's dark plate with a gold rim (sliced).
void MissionPlate(const GenContext& c) {
  Paint::Canvas k(160, 72);
  UiPaint::Plate(k.cr, 3, 3, 154, 66, 16, UiPaint::kSlateTop, UiPaint::kSlateBottom, UiPaint::kGoldLight,
                 UiPaint::kGoldDark, 4);
  UiPaint::Save(c, "art/ui/tutorial-mission.png", k, {24, 24, 24, 24});
}

}  // namespace

void GenerateTutorialArt(const GenContext& context) {
  Bubble(context);
  Guide(context);
  Hand(context);
  TargetRing(context);
  Spotlight(context);
  MissionPlate(context);
}
