#include "ui/GuideArt.h"

#include "ui/UiPaint.h"

namespace {

using Paint::Rgb;

const Rgb kSkin = Rgb::Hex("#FFD7B0");
const Rgb kCuff = Rgb::Hex("#3D7BE0");

// A gloved cartoon hand pointing straight down, its fingertip at the picture's bottom middle.
void Hand(const GenContext& c) {
  Paint::Canvas k(128, 160);
  cairo_t* cr = k.cr;
  Paint::Glow(cr, 64, 146, 26, Rgb::Hex("#FFF3B0").WithAlpha(0.8));
  Paint::RoundedRect(cr, 30, 4, 68, 30, 8);
  Paint::FillShadedPath(cr, kCuff, 3);
  Paint::RoundedRect(cr, 26, 28, 76, 64, 24);
  Paint::FillShadedPath(cr, kSkin, 3);
  for (int i = 0; i < 3; ++i) {
    const double x = 44 + i * 19;
    Paint::TaperedCapsule(cr, x, 80, 10, x, 96, 9);
    Paint::FillShadedPath(cr, kSkin, 3);
  }
  Paint::TaperedCapsule(cr, 30, 52, 10, 20, 76, 9);  // the thumb
  Paint::FillShadedPath(cr, kSkin, 3);
  Paint::TaperedCapsule(cr, 46, 84, 12, 46, 140, 11);  // the index finger
  Paint::FillShadedPath(cr, kSkin, 3);
  Paint::Ellipse(cr, 46, 134, 6, 4);
  Paint::SetColour(cr, Rgb{1, 1, 1, 0.55});
  cairo_fill(cr);
  UiPaint::Save(c, "art/ui/guide-hand.png", k);
}

// A fat gold arrow pointing down, glowing.
void Arrow(const GenContext& c) {
  Paint::Canvas k(112, 128);
  cairo_t* cr = k.cr;
  Paint::Glow(cr, 56, 70, 56, Rgb::Hex("#FFE27A").WithAlpha(0.6));
  cairo_move_to(cr, 36, 10);
  cairo_line_to(cr, 76, 10);
  cairo_line_to(cr, 76, 60);
  cairo_line_to(cr, 100, 60);
  cairo_line_to(cr, 56, 118);
  cairo_line_to(cr, 12, 60);
  cairo_line_to(cr, 36, 60);
  cairo_close_path(cr);
  Paint::FillShadedPath(cr, UiPaint::kGold, 4);
  UiPaint::Save(c, "art/ui/guide-arrow.png", k);
}

// The spotlight's frame, laid exactly over the lit rectangle: outside its rounded gold rim it
// carries the spotlight panes' own shade (so the corners darken seamlessly with them), inside a
// short soft falloff into the clear hole. Sliced.
void Ring(const GenContext& c) {
  constexpr int kSize = 128, kInset = 6, kRadius = 24, kSlice = 40;
  const Rgb shade{0.02, 0.03, 0.06, 0.62};  // the panes' shade, see app/tutorial/HighLightArena.cpp
  Paint::Canvas k(kSize, kSize);
  cairo_t* cr = k.cr;
  Paint::SetColour(cr, shade);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  Paint::RoundedRect(cr, kInset, kInset, kSize - 2 * kInset, kSize - 2 * kInset, kRadius);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  for (int i = 0; i < 6; ++i) {
    const double inset = kInset + 2.0 * i;
    Paint::RoundedRect(cr, inset, inset, kSize - 2 * inset, kSize - 2 * inset, kRadius - 2.0 * i);
    cairo_set_line_width(cr, 2.5);
    Paint::SetColour(cr, shade.WithAlpha(0.32 * (1 - i / 6.0)));
    cairo_stroke(cr);
  }
  Paint::RoundedRect(cr, kInset, kInset, kSize - 2 * kInset, kSize - 2 * kInset, kRadius);
  UiPaint::OutlinedStroke(cr, UiPaint::kGoldLight, 6, 2);
  UiPaint::Save(c, "art/ui/guide-ring.png", k, {kSlice, kSlice, kSlice, kSlice});
}

}  // namespace

void GenerateGuideArt(const GenContext& context) {
  Hand(context);
  Arrow(context);
  Ring(context);
}
