/*
 * Paints the fort of the logo and the busy spinner, and puts both into the sink directly, without
 * slicing borders. Logo works in fixed canvas coordinates from back to front, because later shapes
 * cover earlier ones: shadow, curtain wall, towers, keep, then gate, windows and banner.
 * Battlemented builds the masonry and Window cuts the openings into it.
 */
#include "ui/UiLogo.h"

#include <cmath>

#include "ui/UiPaint.h"

namespace {

using Paint::Rgb;

const Rgb kStone = Rgb::Hex("#E0B868");
const Rgb kShadowStone = Rgb::Hex("#A87C38");

// A block of wall or tower with merlons along its top.
void Battlemented(cairo_t* cr, double x, double top, double w, double bottom, Rgb stone, int merlons) {
  cairo_rectangle(cr, x, top, w, bottom - top);
  Paint::FillShaded(cr, stone, x, top, x + w, bottom, 4);
  // The top is split into merlons and equal gaps, one gap fewer than merlons. Three on a 100 px
  // tower give 100 / 5 = 20, so they start at 0, 40 and 80 and the last ends flush with the wall.
  const double mw = w / (2 * merlons - 1);
  for (int i = 0; i < merlons; ++i) {
    // The extra 2 px sink the merlon into the wall so that no seam shows between them.
    cairo_rectangle(cr, x + 2 * i * mw, top - mw * 0.9, mw, mw * 0.9 + 2);
    Paint::FillShaded(cr, stone, x + 2 * i * mw, top - mw, x + (2 * i + 1) * mw, top, 4);
  }
  // Courses of stone.
  cairo_set_line_width(cr, 1.5);
  Paint::SetColour(cr, stone.Darker(0.35).WithAlpha(0.5));
  for (double y = top + 22; y < bottom - 6; y += 22) {
    cairo_move_to(cr, x + 4, y);
    cairo_line_to(cr, x + w - 4, y);
  }
  cairo_stroke(cr);
}

// The arch is a half circle of radius w / 2 whose highest point is y: with w 22 and y 120 the
// straight sides stop at 131. The height has to be more than w / 2 for there to be any sides.
void Window(cairo_t* cr, double cx, double y, double w, double h) {
  cairo_move_to(cr, cx - w / 2, y + h);
  cairo_line_to(cr, cx - w / 2, y + w / 2);
  cairo_arc(cr, cx, y + w / 2, w / 2, M_PI, 2 * M_PI);
  cairo_line_to(cr, cx + w / 2, y + h);
  cairo_close_path(cr);
  Paint::FillOutlined(cr, Rgb::Hex("#2A1A0C"), 2.5);
}

void Logo(const GenContext& c) {
  Paint::Canvas k(512, 320);
  cairo_t* cr = k.cr;
  Paint::ContactShadow(cr, 256, 296, 230, 22, 0.45);
  Battlemented(cr, 120, 150, 272, 292, kShadowStone, 9);  // the curtain wall behind
  Battlemented(cr, 40, 70, 100, 296, kStone, 3);          // the towers
  Battlemented(cr, 372, 70, 100, 296, kStone, 3);
  Battlemented(cr, 186, 40, 140, 296, kStone.Lighter(0.08), 4);  // the keep
  // The gate, with its portcullis.
  cairo_move_to(cr, 222, 296);
  cairo_line_to(cr, 222, 226);
  cairo_arc(cr, 256, 226, 34, M_PI, 2 * M_PI);
  cairo_line_to(cr, 290, 296);
  cairo_close_path(cr);
  Paint::FillOutlined(cr, Rgb::Hex("#24160A"), 4);
  cairo_set_line_width(cr, 3);
  Paint::SetColour(cr, Rgb::Hex("#6A5A48"));
  // Gives five bars, from 230 to 278; the next step is 290, the gate's right edge, which the test
  // leaves out.
  for (double x = 230; x < 290; x += 12) {
    cairo_move_to(cr, x, 200);
    cairo_line_to(cr, x, 296);
  }
  for (double y = 230; y < 296; y += 16) {
    cairo_move_to(cr, 222, y);
    cairo_line_to(cr, 290, y);
  }
  cairo_stroke(cr);
  Window(cr, 90, 120, 22, 40);
  Window(cr, 422, 120, 22, 40);
  Window(cr, 256, 90, 26, 46);
  // The banner on the keep: royal blue with a gold edge.
  cairo_move_to(cr, 256, 6);
  cairo_line_to(cr, 256, 34);
  UiPaint::OutlinedStroke(cr, Rgb::Hex("#5A3A1A"), 4, 1.5);
  cairo_move_to(cr, 258, 6);
  cairo_curve_to(cr, 280, 2, 292, 14, 314, 8);
  cairo_line_to(cr, 304, 20);
  cairo_line_to(cr, 314, 30);
  cairo_curve_to(cr, 292, 36, 280, 24, 258, 28);
  cairo_close_path(cr);
  Paint::FillShaded(cr, Rgb::Hex("#2F62C0"), 258, 2, 314, 34, 2.5);
  c.sink.AddPicture("art/ui/logo.png", k.surface);
}

void Spinner(const GenContext& c) {
  // A three-quarter ring whose tail fades, white so that it can be tinted.
  Paint::Canvas k(64, 64);
  cairo_t* cr = k.cr;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const int steps = 24;
  for (int i = 0; i < steps; ++i) {
    // The 24 pieces start at the top and run clockwise, as cairo's y axis points down, each 270 /
    // 24 = 11.25 degrees, ending at the left.
    const double a0 = -M_PI / 2 + 1.5 * M_PI * i / steps, a1 = -M_PI / 2 + 1.5 * M_PI * (i + 1) / steps;
    cairo_arc(cr, 32, 32, 24, a0, a1);
    // Each piece is stroked alone because width and opacity change along the ring. The last has
    // width 8.8 and alpha 0.96. The leading decimal constants keep i / steps from being cut to 0
    // as whole numbers.
    cairo_set_line_width(cr, 4 + 5.0 * i / steps);
    Paint::SetColour(cr, Rgb{1, 1, 1, 0.15 + 0.85 * i / steps});
    cairo_stroke(cr);
  }
  c.sink.AddPicture("art/ui/spinner.png", k.surface);
}

}  // namespace

void GenerateUiLogo(const GenContext& context) {
  Logo(context);
  Spinner(context);
}
