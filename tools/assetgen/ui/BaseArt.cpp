/*
 * Paints the four stat icons of the base screens. GenerateBaseArt pairs an output path with a
 * drawing function, and StatIcon paints the medallion, maps the function's 100-unit box onto it,
 * runs the function and saves the canvas. Because a symbol knows nothing of pixels or of the
 * medallion, one from the Emblem set can be used beside those drawn here.
 */
#include "ui/BaseArt.h"

#include <cmath>
#include <functional>
#include <string>

#include "ui/Emblems.h"
#include "ui/UiPaint.h"

namespace {

using Paint::Rgb;
using Draw = std::function<void(cairo_t*)>;

// A symbol drawn in a 100-unit box, over the slate medallion with its gold rim.
void StatIcon(const GenContext& c, const std::string& address, const Draw& draw) {
  // The box shrinks to 60 px and spans 18 to 78, centred on 48 like the medallion. Its corners lie
  // about 42 px from the centre, inside the radius of 46, so a symbol that keeps to its box can't
  // cross the medallion's edge.
  Paint::Canvas k(96, 96);
  UiPaint::Medallion(k.cr, 48, 48, 46, Rgb::Hex("#3A4556"), Rgb::Hex("#1C222C"), UiPaint::kGoldLight,
                     UiPaint::kGoldDark);
  cairo_save(k.cr);
  cairo_translate(k.cr, 18, 18);
  cairo_scale(k.cr, 0.6, 0.6);
  draw(k.cr);
  cairo_restore(k.cr);
  UiPaint::Save(c, address, k);
}

void Heart(cairo_t* cr) {
  cairo_move_to(cr, 50, 88);
  cairo_curve_to(cr, 12, 62, 4, 40, 12, 24);
  cairo_curve_to(cr, 22, 6, 44, 8, 50, 28);
  cairo_curve_to(cr, 56, 8, 78, 6, 88, 24);
  cairo_curve_to(cr, 96, 40, 88, 62, 50, 88);
  cairo_close_path(cr);
  Paint::FillShaded(cr, Rgb::Hex("#E8443A"), 10, 8, 90, 88, 3);
  Paint::Ellipse(cr, 28, 30, 8, 5);
  Paint::FillOutlined(cr, Rgb{1, 1, 1, 0.55}, 0);
}

void Hourglass(cairo_t* cr) {
  const Rgb wood = Rgb::Hex("#9A6A3A");
  cairo_move_to(cr, 26, 16);
  cairo_line_to(cr, 74, 16);
  // The neck is 8 units wide, from 46 to 54 at y = 50; the two sides mirror each other about x =
  // 50.
  cairo_curve_to(cr, 74, 40, 56, 44, 54, 50);
  cairo_curve_to(cr, 56, 56, 74, 60, 74, 84);
  cairo_line_to(cr, 26, 84);
  cairo_curve_to(cr, 26, 60, 44, 56, 46, 50);
  cairo_curve_to(cr, 44, 44, 26, 40, 26, 16);
  cairo_close_path(cr);
  Paint::FillShaded(cr, Rgb::Hex("#CFE6F2"), 26, 16, 74, 84, 2.5);
  cairo_move_to(cr, 34, 80);
  cairo_curve_to(cr, 40, 66, 60, 66, 66, 80);
  cairo_close_path(cr);
  Paint::FillOutlined(cr, Rgb::Hex("#F2C14E"), 1.5);
  // The caps come last so that the upper one, from y = 10 to 18, hides the glass's top edge at 16.
  for (double y : {10.0, 84.0}) {
    cairo_rectangle(cr, 18, y, 64, 8);
    Paint::FillShaded(cr, wood, 18, y, 82, y + 8, 2);
  }
}

void Target(cairo_t* cr) {
  const Rgb rings[] = {Rgb::Hex("#F2EDE0"), Rgb::Hex("#D8443A"), Rgb::Hex("#F2EDE0"), Rgb::Hex("#D8443A")};
  // Radii 40, 30, 20 and 10: the largest must come first, or it would cover the smaller rings.
  for (int i = 0; i < 4; ++i) {
    const double r = 40 - 10 * i;
    Paint::Ellipse(cr, 50, 50, r, r);
    Paint::FillOutlined(cr, rings[i], 2);
  }
  // An arrow in the centre.
  cairo_move_to(cr, 50, 50);
  cairo_line_to(cr, 86, 14);
  UiPaint::OutlinedStroke(cr, Rgb::Hex("#8A5A2A"), 6);
  cairo_move_to(cr, 80, 12);
  cairo_line_to(cr, 92, 8);
  cairo_line_to(cr, 88, 20);
  cairo_close_path(cr);
  Paint::FillOutlined(cr, Rgb::Hex("#EDEDED"), 1.5);
}

}  // namespace

void GenerateBaseArt(const GenContext& context) {
  StatIcon(context, "art/icons/stats/health.png", Heart);
  StatIcon(context, "art/icons/stats/speed.png", Hourglass);
  StatIcon(context, "art/icons/stats/range.png", Target);
  StatIcon(context, "art/icons/stats/power.png", Emblem::Shield);
}
