/*
 * Paints the rarity flags and the mystery prize pictures, one canvas per picture, and passes them
 * to Save under fixed addresses. GenerateRewardArt calls the painters one after another; they
 * share only the context and the palette. Flag is reused with three colours, while the others draw
 * a single fixed picture. Layers go from back to front, so moving a step changes what covers what.
 */
#include "ui/RewardArt.h"

#include <cmath>
#include <string>

#include "ui/UiPaint.h"

namespace {

using Paint::Rgb;
using namespace UiPaint;

// A hanging pennant in the rarity's colour with a star on it.
void Flag(const GenContext& c, const std::string& address, Rgb colour) {
  Paint::Canvas k(84, 110);
  cairo_t* cr = k.cr;
  cairo_move_to(cr, 6, 4);
  cairo_line_to(cr, 78, 4);
  cairo_line_to(cr, 78, 104);
  cairo_line_to(cr, 42, 84);
  cairo_line_to(cr, 6, 104);
  cairo_close_path(cr);
  // The four numbers are the corners of the box to shade, left, top, right and bottom, not a
  // position and a size.
  Paint::FillShaded(cr, colour, 6, 4, 78, 104, 3);
  cairo_rectangle(cr, 2, 2, 80, 10);
  Paint::FillOutlined(cr, kGold, 2);
  // Ten points, 36 degrees apart from straight up, alternate between radius 20 and 9 to give five
  // tips: the first is at (42, 26), the next near (47, 39). With no current point the first
  // cairo_line_to acts as a move, so the loop relies on starting with an empty path.
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5;
    const double r = i % 2 ? 9 : 20;
    cairo_line_to(cr, 42 + r * std::cos(a), 46 + r * std::sin(a));
  }
  cairo_close_path(cr);
  Paint::FillOutlined(cr, kGoldLight, 2);
  Save(c, address, k);
}

// The plate keeps a margin of 4 pixels on all sides (4 + 142 + 4 = 150), and the gloss covers only
// its upper part.
void Slot(const GenContext& c) {
  Paint::Canvas k(150, 150);
  Plate(k.cr, 4, 4, 142, 142, 18, Rgb::Hex("#4A5870"), Rgb::Hex("#262E3C"), kGoldLight, kBronze, 5);
  Gloss(k.cr, 10, 10, 130, 60, 14, 0.2);
  Save(c, "art/mystery/slot.png", k);
}

// Gold rim with corner gems, drawn over a legendary prize.
void LegendaryFrame(const GenContext& c) {
  // The same 150x150 size as the slot, so the two line up when drawn at one scale. The rim is
  // stroked and never filled, which leaves the prize visible through it.
  Paint::Canvas k(150, 150);
  cairo_t* cr = k.cr;
  Paint::RoundedRect(cr, 5, 5, 140, 140, 18);
  OutlinedStroke(cr, Rgb::Hex("#F0A020"), 7, 2.5);
  for (const auto& [x, y] : {std::pair{12.0, 12.0}, {138.0, 12.0}, {12.0, 138.0}, {138.0, 138.0}}) {
    Paint::Ellipse(cr, x, y, 9, 9);
    Paint::FillShadedPath(cr, Rgb::Hex("#E04A3A"), 2);
  }
  Save(c, "art/mystery/legendary-frame.png", k);
}

// The window the winner stops in: a glowing gold bracket, open in the middle.
void SelectWindow(const GenContext& c) {
  Paint::Canvas k(190, 200);
  cairo_t* cr = k.cr;
  Paint::Glow(cr, 95, 100, 110, kGoldLight.WithAlpha(0.35));
  Paint::RoundedRect(cr, 6, 6, 178, 188, 22);
  OutlinedStroke(cr, kGold, 6, 2.5);
  // A pointer centred on x = 95, half the width; it comes after the rim so that it covers the line
  // it crosses.
  cairo_move_to(cr, 80, 0);
  cairo_line_to(cr, 110, 0);
  cairo_line_to(cr, 95, 18);
  cairo_close_path(cr);
  Paint::FillOutlined(cr, kGoldLight, 2);
  Save(c, "art/mystery/select-window.png", k);
}

// The play triangle is placed by its centre of mass: (26 + 44 + 26) / 3 = 32, the middle of the
// canvas, though its box lies further right.
void VideoBadge(const GenContext& c) {
  Paint::Canvas k(64, 64);
  cairo_t* cr = k.cr;
  Paint::RoundedRect(cr, 4, 12, 56, 40, 9);
  Paint::FillShaded(cr, Rgb::Hex("#E8463A"), 4, 12, 60, 52, 2.5);
  cairo_move_to(cr, 26, 22);
  cairo_line_to(cr, 44, 32);
  cairo_line_to(cr, 26, 42);
  cairo_close_path(cr);
  Paint::FillOutlined(cr, Rgb::Hex("#FFFFFF"), 1.5);
  Save(c, "art/mystery/video.png", k);
}

// A chest with a gem lock: a prize of any skill.
void Chest(const GenContext& c) {
  Paint::Canvas k(128, 128);
  cairo_t* cr = k.cr;
  Paint::ContactShadow(cr, 64, 112, 50, 10);
  cairo_rectangle(cr, 14, 56, 100, 54);
  Paint::FillShaded(cr, Rgb::Hex("#8A4E24"), 14, 56, 114, 110, 3);
  cairo_move_to(cr, 14, 58);
  // The control points at y = 18 only pull the curve, whose top reaches y = 28. The lid's base at
  // 58 overlaps the box's top at 56, so no gap shows between them.
  cairo_curve_to(cr, 14, 18, 114, 18, 114, 58);
  cairo_close_path(cr);
  Paint::FillShaded(cr, Rgb::Hex("#A35E2C"), 14, 24, 114, 58, 3);
  cairo_rectangle(cr, 56, 44, 16, 28);
  Paint::FillOutlined(cr, kGold, 2);
  Paint::Ellipse(cr, 64, 88, 12, 12);
  Paint::FillShadedPath(cr, Rgb::Hex("#3CC8E8"), 2);
  // Painted last so that the light falls on the gem and the wood around it.
  Paint::Glow(cr, 64, 88, 26, Rgb::Hex("#BFF4FF").WithAlpha(0.5));
  Save(c, "art/mystery/chest.png", k);
}

// The closed reward orb: a violet sphere with a swirl and a gold band.
void Orb(const GenContext& c) {
  Paint::Canvas k(256, 256);
  cairo_t* cr = k.cr;
  Paint::Glow(cr, 128, 128, 128, Rgb::Hex("#C890FF").WithAlpha(0.6));
  Paint::Ellipse(cr, 128, 128, 92, 92);
  Paint::FillShaded(cr, Rgb::Hex("#6A3CC8"), 36, 36, 220, 220, 4);
  cairo_arc(cr, 128, 128, 56, 0.3, 3.9);
  OutlinedStroke(cr, Rgb::Hex("#D8B8FF"), 7, 2);
  // A flat ellipse 2 pixels wider than the sphere on either side (94 against 92). It is only
  // stroked, so the sphere and swirl stay visible inside the band.
  Paint::Ellipse(cr, 128, 128, 94, 18);
  cairo_set_line_width(cr, 9);
  Paint::SetColour(cr, kGold);
  cairo_stroke(cr);
  Paint::Ellipse(cr, 98, 92, 22, 14);
  Paint::SetColour(cr, Rgb::Hex("#FFFFFF").WithAlpha(0.55));
  cairo_fill(cr);
  Save(c, "art/mystery/orb.png", k);
}

}  // namespace

void GenerateRewardArt(const GenContext& context) {
  Flag(context, "art/skills/flag-common.png", Rgb::Hex("#8A9098"));
  Flag(context, "art/skills/flag-epic.png", Rgb::Hex("#8A44D0"));
  Flag(context, "art/skills/flag-legendary.png", Rgb::Hex("#E89018"));
  Slot(context);
  LegendaryFrame(context);
  SelectWindow(context);
  VideoBadge(context);
  Chest(context);
  Orb(context);
}
