/*
 * Draws the game's symbols as vector art, each function painting onto the caller's cairo context
 * inside a box of 100 by 100 units with y pointing down. The caller sets the position and scale
 * beforehand, so one symbol serves icons of different sizes. A symbol is built from back to front:
 * a path is laid, then filled or stroked, which uses it up, and later parts hide the joints of
 * earlier ones. Poly, Shade, Turned and StarPath carry the steps that many symbols share, and the
 * colours and outline width below keep the set looking alike.
 */
#include "ui/Emblems.h"

#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "Paint.h"
#include "ui/UiPaint.h"

namespace Emblem {
namespace {

using Paint::Rgb;

// Materials shared between symbols: a change to kGold, for instance, recolours the sword's
// fittings, the drum's lacing, the lock and the pickaxe's nuggets together.
const Rgb kSteel = Rgb::Hex("#CBD5E0");
const Rgb kIron = Rgb::Hex("#8892A0");
const Rgb kWood = Rgb::Hex("#9A6233");
const Rgb kLeather = Rgb::Hex("#6B4226");
const Rgb kGold = Rgb::Hex("#F0C24E");
const Rgb kRed = Rgb::Hex("#D8413A");

// Being in box units, it shrinks with the symbol: at a scale of 0.62 it comes to about 2 px.
constexpr double kLine = 3.2;  // outline width in the 100-unit box

// Adds a closed outline to the current path without painting it, so a fill or stroke must follow.
// The list must hold at least one point, as the first is read without a check.
void Poly(cairo_t* cr, const std::vector<std::pair<double, double>>& points) {
  cairo_move_to(cr, points.front().first, points.front().second);
  for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].first, points[i].second);
  cairo_close_path(cr);
}

// Paints the path that is already laid. The corners are the area for the shading and are normally
// the shape's own bounds; left out, they stand for the whole box.
void Shade(cairo_t* cr, Rgb fill, double x0 = 0, double y0 = 0, double x1 = 100, double y1 = 100) {
  Paint::FillShaded(cr, fill, x0, y0, x1, y1, kLine);
}

// Draws `draw` turned by degrees about the box's centre.
template <class Draw>
void Turned(cairo_t* cr, double degrees, Draw draw) {
  // Cairo applies the last transform to a point first: the centre moves to the origin, the turn is
  // made there and the centre moves back. With y pointing down, positive degrees turn clockwise,
  // so at 45 a tip at (50, 4) goes to about (82, 17), the upper right. The restore keeps the turn
  // from reaching what is drawn next.
  cairo_save(cr);
  cairo_translate(cr, 50, 50);
  cairo_rotate(cr, degrees * M_PI / 180);
  cairo_translate(cr, -50, -50);
  draw();
  cairo_restore(cr);
}

// Walks points * 2 corners, switching between the outer and inner radius. It starts at -90
// degrees, which puts a tip at the top; a five-pointed star has ten corners 36 degrees apart. Like
// Poly, it leaves the painting to the caller.
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
  for (int i = 0; i < points * 2; ++i) {
    const double a = -M_PI / 2 + i * M_PI / points;
    const double r = i % 2 == 0 ? outer : inner;
    if (i == 0) {
      cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    } else {
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
  }
  cairo_close_path(cr);
}

}  // namespace

// Drawn upright and then turned, so the coordinates below stay simple. The guard starts at y = 64
// to cover the blade's end at 66, and the grip and pommel overlap the part before them in the same
// way.
void Sword(cairo_t* cr) {
  Turned(cr, 45, [&] {
    Poly(cr, {{50, 4}, {58, 16}, {58, 66}, {42, 66}, {42, 16}});
    Shade(cr, kSteel, 40, 0, 60, 70);
    cairo_move_to(cr, 50, 12);
    cairo_line_to(cr, 50, 62);
    Paint::SetColour(cr, kIron);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Paint::RoundedRect(cr, 26, 64, 48, 9, 4);
    Shade(cr, kGold, 26, 64, 74, 73);
    Paint::RoundedRect(cr, 45, 72, 10, 17, 3);
    Shade(cr, kLeather, 45, 72, 55, 89);
    cairo_arc(cr, 50, 92, 6, 0, 2 * M_PI);
    Shade(cr, kGold, 44, 86, 56, 98);
  });
}

// The string goes first so that the bow's limb covers its ends, and the arrow last so that it lies
// over both. The arrow runs along x here; the turn makes it point to the lower right.
void Bow(cairo_t* cr) {
  Turned(cr, 45, [&] {
    cairo_move_to(cr, 34, 10);
    cairo_line_to(cr, 34, 90);
    Paint::SetColour(cr, Rgb::Hex("#EDE6D6"));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_move_to(cr, 34, 8);
    cairo_curve_to(cr, 72, 20, 72, 80, 34, 92);
    UiPaint::OutlinedStroke(cr, kWood, 8, 2.5);
    cairo_move_to(cr, 16, 50);
    cairo_line_to(cr, 80, 50);
    UiPaint::OutlinedStroke(cr, Rgb::Hex("#C9A36A"), 3.5, 1.5);
    Poly(cr, {{92, 50}, {78, 42}, {81, 50}, {78, 58}});
    Shade(cr, kSteel, 78, 42, 92, 58);
    Poly(cr, {{12, 42}, {24, 44}, {24, 56}, {12, 58}, {17, 50}});
    Shade(cr, kRed, 12, 42, 24, 58);
  });
}

// The head reaches down to y = 36, over the top of the shaft at 30, and the red tassel is tied on
// where the two meet.
void Spear(cairo_t* cr) {
  Turned(cr, 45, [&] {
    Paint::RoundedRect(cr, 46, 30, 8, 66, 3);
    Shade(cr, kWood, 46, 30, 54, 96);
    Poly(cr, {{50, 3}, {62, 22}, {50, 36}, {38, 22}});
    Shade(cr, kSteel, 38, 3, 62, 36);
    Poly(cr, {{42, 36}, {58, 36}, {62, 50}, {50, 46}, {38, 50}});
    Shade(cr, kRed, 38, 36, 62, 50);
  });
}

// The head looks left, with its muzzle near x = 18. It isn't turned, so these are its final
// positions within the box.
void HorseHead(cairo_t* cr) {
  cairo_move_to(cr, 30, 94);
  cairo_line_to(cr, 78, 94);
  cairo_curve_to(cr, 80, 72, 80, 46, 68, 28);
  cairo_line_to(cr, 66, 8);
  cairo_line_to(cr, 56, 20);
  cairo_curve_to(cr, 44, 20, 32, 28, 18, 48);
  cairo_curve_to(cr, 12, 56, 16, 64, 24, 64);
  cairo_curve_to(cr, 32, 62, 38, 58, 44, 56);
  cairo_curve_to(cr, 44, 68, 34, 80, 30, 94);
  cairo_close_path(cr);
  Shade(cr, Rgb::Hex("#9C6438"), 10, 8, 80, 94);
  // The mane down the neck and the bridle.
  cairo_move_to(cr, 66, 24);
  cairo_curve_to(cr, 80, 40, 82, 70, 76, 90);
  cairo_curve_to(cr, 70, 70, 70, 44, 60, 28);
  cairo_close_path(cr);
  Shade(cr, Rgb::Hex("#3B2417"), 60, 24, 82, 90);
  cairo_move_to(cr, 24, 52);
  cairo_line_to(cr, 50, 40);
  cairo_line_to(cr, 56, 54);
  UiPaint::OutlinedStroke(cr, Rgb::Hex("#2F5FB5"), 3, 1.2);
  cairo_arc(cr, 44, 36, 3.2, 0, 2 * M_PI);
  Paint::SetColour(cr, Rgb::Hex("#1A1410"));
  cairo_fill(cr);
}

// The arm comes first so that the frame and the beam hide its foot at (30, 74); the wheels go over
// the beam.
void Catapult(cairo_t* cr) {
  cairo_move_to(cr, 30, 74);
  cairo_line_to(cr, 76, 22);
  UiPaint::OutlinedStroke(cr, kWood, 7, 2.5);
  // With y pointing down, an arc from 0 to pi passes through the bottom, which makes a cup open at
  // the top. The stone is centred 6 units higher and painted afterwards, so it seems to rest in
  // it.
  cairo_arc(cr, 78, 20, 9, 0, M_PI);
  cairo_close_path(cr);
  Shade(cr, kLeather, 69, 18, 87, 30);
  cairo_arc(cr, 78, 14, 9, 0, 2 * M_PI);
  Shade(cr, Rgb::Hex("#9AA0A8"), 69, 5, 87, 23);
  Poly(cr, {{40, 74}, {52, 40}, {64, 74}});
  Shade(cr, kWood.Darker(0.15), 40, 40, 64, 74);
  Paint::RoundedRect(cr, 12, 70, 76, 10, 3);
  Shade(cr, kWood, 12, 70, 88, 80);
  for (const double x : {26.0, 74.0}) {
    cairo_arc(cr, x, 84, 11, 0, 2 * M_PI);
    Shade(cr, kLeather.Lighter(0.1), x - 11, 73, x + 11, 95);
    cairo_arc(cr, x, 84, 3.5, 0, 2 * M_PI);
    Paint::FillOutlined(cr, kIron, 1.5);
  }
}

void Shield(cairo_t* cr) {
  cairo_move_to(cr, 50, 6);
  cairo_curve_to(cr, 66, 14, 80, 14, 86, 14);
  cairo_curve_to(cr, 88, 52, 76, 80, 50, 96);
  cairo_curve_to(cr, 24, 80, 12, 52, 14, 14);
  cairo_curve_to(cr, 20, 14, 34, 14, 50, 6);
  cairo_close_path(cr);
  Shade(cr, Rgb::Hex("#2F62C0"), 12, 6, 88, 96);
  // Both bars of the cross are laid before the single stroke, so neither is painted over the other
  // where they meet.
  cairo_move_to(cr, 50, 18);
  cairo_line_to(cr, 50, 84);
  cairo_move_to(cr, 24, 36);
  cairo_line_to(cr, 76, 36);
  UiPaint::OutlinedStroke(cr, kGold, 6, 1.5);
}

void Arrows(cairo_t* cr) {
  for (int i = 0; i < 3; ++i) {
    // Offsets of -24, 0 and 24. The shift is made outside the turn, so the arrows are stacked
    // straight down the box and not at right angles to their shafts.
    const double dy = -24 + 24.0 * i;
    cairo_save(cr);
    cairo_translate(cr, 0, dy);
    // A negative angle turns anticlockwise, so the arrows climb to the right: the middle one's tip
    // goes from (90, 50) to about (88, 36).
    Turned(cr, -20, [&] {
      cairo_move_to(cr, 14, 50);
      cairo_line_to(cr, 74, 50);
      UiPaint::OutlinedStroke(cr, Rgb::Hex("#C9A36A"), 3.5, 1.5);
      Poly(cr, {{90, 50}, {74, 41}, {78, 50}, {74, 59}});
      Shade(cr, kSteel, 74, 41, 90, 59);
      Poly(cr, {{10, 43}, {22, 45}, {22, 55}, {10, 57}, {15, 50}});
      Shade(cr, Rgb::Hex("#EDE6D6"), 10, 43, 22, 57);
    });
    cairo_restore(cr);
  }
}

void Boulder(cairo_t* cr) {
  // The streaks drop by 14, 10 and 6 units over the same width, so they draw together towards the
  // stone, and they fade from 0.55 to 0.31. Coming first, they pass under it.
  for (int i = 0; i < 3; ++i) {  // motion streaks behind it
    cairo_move_to(cr, 8 + 6 * i, 30 + 14 * i);
    cairo_line_to(cr, 44 + 6 * i, 44 + 10 * i);
    cairo_set_line_width(cr, 5);
    Paint::SetColour(cr, Rgb{1, 1, 1, 0.55 - 0.12 * i});
    cairo_stroke(cr);
  }
  Poly(cr, {{58, 30}, {80, 34}, {92, 56}, {84, 80}, {60, 88}, {40, 76}, {36, 52}});
  Shade(cr, Rgb::Hex("#9AA0A8"), 36, 30, 92, 88);
  cairo_move_to(cr, 56, 50);
  cairo_line_to(cr, 66, 58);
  cairo_line_to(cr, 62, 72);
  cairo_set_line_width(cr, 2.5);
  Paint::SetColour(cr, Rgb::Hex("#5E646C"));
  cairo_stroke(cr);
}

void Drum(cairo_t* cr) {
  // The shell is a plain shape with a flat top; the skin's ellipse, drawn after the lacing, covers
  // that edge and the laces' upper ends.
  cairo_move_to(cr, 16, 44);
  cairo_line_to(cr, 16, 74);
  cairo_curve_to(cr, 16, 90, 84, 90, 84, 74);
  cairo_line_to(cr, 84, 44);
  cairo_close_path(cr);
  Shade(cr, kRed, 16, 32, 84, 90);
  for (int i = 0; i < 5; ++i) {  // the lacing
    const double x = 20 + 15 * i;
    cairo_move_to(cr, x, 50);
    cairo_line_to(cr, x + 7, 80);
    cairo_set_line_width(cr, 2.5);
    Paint::SetColour(cr, kGold);
    cairo_stroke(cr);
  }
  Paint::Ellipse(cr, 50, 44, 34, 12);
  Shade(cr, Rgb::Hex("#EFE3C8"), 16, 32, 84, 56);
  // The factor s mirrors a stick about x = 50: it runs from (44, 40) to (20, 10) for -1 and from
  // (56, 40) to (80, 10) for 1.
  for (const double s : {-1.0, 1.0}) {  // the sticks
    cairo_move_to(cr, 50 + 6 * s, 40);
    cairo_line_to(cr, 50 + 30 * s, 10);
    UiPaint::OutlinedStroke(cr, kWood, 5, 2);
    cairo_arc(cr, 50 + 30 * s, 10, 5, 0, 2 * M_PI);
    Shade(cr, Rgb::Hex("#EFE3C8"), 50 + 30 * s - 5, 5, 50 + 30 * s + 5, 15);
  }
}

void Boot(cairo_t* cr) {
  // Speed lines behind the heel, 22, 18 and 14 units long from top to bottom.
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, 4, 34 + 16 * i);
    cairo_line_to(cr, 26 - 4 * i, 34 + 16 * i);
    cairo_set_line_width(cr, 5);
    Paint::SetColour(cr, Rgb{1, 1, 1, 0.8});
    cairo_stroke(cr);
  }
  cairo_move_to(cr, 36, 10);
  cairo_line_to(cr, 64, 10);
  cairo_line_to(cr, 62, 58);
  cairo_curve_to(cr, 80, 62, 94, 68, 94, 82);
  cairo_line_to(cr, 32, 82);
  cairo_close_path(cr);
  Shade(cr, kLeather.Lighter(0.15), 30, 10, 94, 82);
  // The sole starts at y = 80 and covers the boot's lower outline at 82.
  Paint::RoundedRect(cr, 30, 80, 66, 9, 3);
  Shade(cr, Rgb::Hex("#3A2517"), 30, 80, 96, 89);
  Poly(cr, {{64, 16}, {86, 6}, {80, 18}, {92, 18}, {66, 30}});  // a wing
  Shade(cr, Rgb::Hex("#F4F1E8"), 64, 6, 92, 30);
}

void Pickaxe(cairo_t* cr) {
  // The handle ends under the steel head, which is painted next and hides the joint.
  cairo_move_to(cr, 22, 90);
  cairo_line_to(cr, 70, 26);
  UiPaint::OutlinedStroke(cr, kWood, 7, 2.5);
  cairo_move_to(cr, 32, 20);
  cairo_curve_to(cr, 56, 4, 84, 10, 94, 36);
  cairo_curve_to(cr, 80, 24, 60, 20, 44, 30);
  cairo_close_path(cr);
  Shade(cr, kSteel, 32, 6, 94, 36);
  // The first entry spells out its tuple type, which gives the list its element type; the others
  // can then be bare braces. A nugget's corners are multiples of r, so the three are one shape in
  // different sizes.
  for (const auto& [x, y, r] : {std::tuple{72.0, 76.0, 12.0}, {86.0, 86.0, 8.0}, {58.0, 88.0, 7.0}}) {
    Poly(cr,
         {{x, y - r}, {x + r, y - r * 0.2}, {x + r * 0.6, y + r}, {x - r * 0.7, y + r * 0.8}, {x - r, y - r * 0.1}});
    Shade(cr, kGold, x - r, y - r, x + r, y + r);
  }
}

void StormCloud(cairo_t* cr) {
  // The puffs as one silhouette: outline all, then fill all over the inner edges.
  auto puffs = [&](double dy) {
    cairo_new_path(cr);
    for (const auto& [x, y, r] : {std::tuple{32.0, 44.0, 18.0}, {54.0, 34.0, 22.0}, {74.0, 46.0, 16.0}}) {
      // Without a new sub-path cairo would join one circle to the next with a straight line, and
      // the stroke would show it.
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y + dy, r, 0, 2 * M_PI);
    }
    Paint::RoundedRect(cr, 16, 42 + dy, 72, 20, 10);
  };
  puffs(0);
  // The stroke is centred on the edge, so half of its 6.4 units falls inside and is covered by the
  // fill. That leaves kLine outside, and the lines where the puffs cross vanish.
  cairo_set_line_width(cr, 2 * kLine);
  Paint::SetColour(cr, Rgb::Hex("#2C3340"));
  cairo_stroke(cr);
  // The stroke used the path up, so it must be laid again before the fill.
  puffs(0);
  Paint::SetColour(cr, Rgb::Hex("#A3AEC0"));
  cairo_fill(cr);
  cairo_save(cr);
  // The cloud becomes the clip and the same shape, 7 units lower, is filled darker: the underside
  // is shaded, a light band stays along the top and nothing spills out below. The restore lifts
  // the clip before the bolt is drawn.
  puffs(0);
  cairo_clip(cr);
  puffs(7);
  Paint::SetColour(cr, Rgb::Hex("#66718A"));
  cairo_fill(cr);
  cairo_restore(cr);
  Paint::Glow(cr, 54, 74, 30, Rgb{1, 0.95, 0.5, 0.4});
  Poly(cr, {{54, 50}, {40, 76}, {52, 76}, {44, 96}, {70, 66}, {57, 66}, {66, 50}});
  Paint::FillShaded(cr, Rgb::Hex("#FFE14D"), 40, 50, 70, 96, kLine);
}

void Flame(cairo_t* cr) {
  // Lays one flame from its foot at (50, 96 - dy), at scale s.
  auto tongue = [&](double s, double dy, Rgb colour) {
    cairo_save(cr);
    cairo_translate(cr, 50, 96 - dy);
    cairo_scale(cr, s, s);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, -34, 0, -40, -30, -22, -52);
    cairo_curve_to(cr, -18, -36, -8, -34, -6, -40);
    cairo_curve_to(cr, -10, -60, 4, -76, 10, -90);
    cairo_curve_to(cr, 14, -70, 40, -58, 36, -30);
    cairo_curve_to(cr, 34, -10, 20, 0, 0, 0);
    cairo_close_path(cr);
    // Restored before painting on purpose: cairo fixes a path's points as they are added, but
    // takes the line width from the transform in force at the stroke. So the small inner flames
    // keep the full outline, and the shading area is in box units.
    cairo_restore(cr);
    Paint::FillShaded(cr, colour, 10, 6, 90, 96, kLine);
  };
  Paint::Glow(cr, 50, 60, 46, Rgb{1, 0.5, 0.1, 0.45});
  // Largest first, as the smaller ones lie on top. The tips fall at y = 4, about 31 and about 56,
  // which leaves a band of the outer colour round the inner ones.
  tongue(1.0, 2, Rgb::Hex("#E2401E"));
  tongue(0.68, 4, Rgb::Hex("#FF9A1F"));
  tongue(0.38, 6, Rgb::Hex("#FFE27A"));
}

void Quake(cairo_t* cr) {
  Poly(cr, {{4, 56}, {96, 56}, {96, 92}, {4, 92}});
  Shade(cr, Rgb::Hex("#8A6A48"), 4, 56, 96, 92);
  // The turf overlaps the soil by 2 units to hide the seam; the crack then cuts through both.
  Poly(cr, {{4, 48}, {96, 48}, {96, 58}, {4, 58}});
  Shade(cr, Rgb::Hex("#6FA347"), 4, 48, 96, 58);
  Poly(cr, {{46, 48}, {56, 60}, {44, 70}, {58, 82}, {52, 92}, {62, 92}, {68, 80}, {56, 70}, {66, 60}, {56, 48}});
  Paint::FillOutlined(cr, Rgb::Hex("#1E1510"), 2);
  // Stones thrown clear of the ground, their corners scaled by r as in the pickaxe's nuggets.
  for (const auto& [x, y, r] : {std::tuple{26.0, 30.0, 9.0}, {76.0, 24.0, 11.0}, {50.0, 16.0, 7.0}}) {
    Poly(cr, {{x, y - r}, {x + r, y - r * 0.3}, {x + r * 0.7, y + r}, {x - r * 0.6, y + r * 0.9}, {x - r, y}});
    Shade(cr, Rgb::Hex("#9AA0A8"), x - r, y - r, x + r, y + r);
  }
}

void Coin(cairo_t* cr) {
  // A darker disc 4 units lower than the face: the part that shows below it reads as the coin's
  // thickness.
  Paint::Ellipse(cr, 50, 54, 40, 40);
  Shade(cr, Rgb::Hex("#C98A1E"), 10, 14, 90, 94);
  Paint::Ellipse(cr, 50, 50, 40, 40);
  Shade(cr, Rgb::Hex("#FFD452"), 10, 10, 90, 90);
  Paint::Ellipse(cr, 50, 50, 29, 29);
  cairo_set_line_width(cr, 3);
  Paint::SetColour(cr, Rgb::Hex("#C98A1E"));
  cairo_stroke(cr);
  // A five-pointed star reaches 18 units up but only about 14.6 down, so the centre at 51 puts it
  // near the middle of the coin, from 33 to about 66.
  StarPath(cr, 50, 51, 18, 8, 5);
  Paint::FillShaded(cr, Rgb::Hex("#FFE98A"), 32, 33, 68, 69, 2.2);
}

void Gem(cairo_t* cr) {
  Poly(cr, {{28, 16}, {72, 16}, {94, 38}, {50, 92}, {6, 38}});
  Shade(cr, Rgb::Hex("#3AA8F0"), 6, 16, 94, 92);
  // Facets: a lighter table and darker lower cuts.
  Poly(cr, {{34, 22}, {66, 22}, {78, 38}, {22, 38}});
  Paint::SetColour(cr, Rgb{1, 1, 1, 0.35});
  cairo_fill(cr);
  // Of the two lower cuts the left is lightened and the right darkened, as if lit from the left.
  // They are see-through, so the gem's own shading still shows.
  Poly(cr, {{22, 38}, {50, 86}, {38, 38}});
  Paint::SetColour(cr, Rgb{1, 1, 1, 0.18});
  cairo_fill(cr);
  Poly(cr, {{62, 38}, {50, 86}, {78, 38}});
  Paint::SetColour(cr, Rgb{0, 0.1, 0.3, 0.25});
  cairo_fill(cr);
  // The fill used up the first outline, so the shape is laid again to put a dark blue rim over the
  // facets.
  Poly(cr, {{28, 16}, {72, 16}, {94, 38}, {50, 92}, {6, 38}});
  cairo_set_line_width(cr, kLine);
  Paint::SetColour(cr, Rgb::Hex("#123E6B"));
  cairo_stroke(cr);
}

void Bolt(cairo_t* cr) {
  Paint::Glow(cr, 50, 50, 46, Rgb{1, 0.9, 0.3, 0.35});
  Poly(cr, {{60, 4}, {20, 56}, {46, 56}, {36, 96}, {82, 40}, {56, 40}, {70, 4}});
  Shade(cr, Rgb::Hex("#FFD93A"), 20, 4, 82, 96);
}

void GoldBars(cairo_t* cr) {
  // One bar with its upper left corner at (x, y), 40 wide and 18 tall, narrower at the top, with a
  // pale strip for the shine.
  auto bar = [&](double x, double y) {
    Poly(cr, {{x + 6, y}, {x + 34, y}, {x + 40, y + 18}, {x, y + 18}});
    Shade(cr, Rgb::Hex("#F6C43F"), x, y, x + 40, y + 18);
    Poly(cr, {{x + 9, y + 3}, {x + 31, y + 3}, {x + 33, y + 8}, {x + 7, y + 8}});
    Paint::SetColour(cr, Rgb{1, 1, 1, 0.45});
    cairo_fill(cr);
  };
  // The rows are 20 units apart and the bars 18 tall, so a gap of 2 stays between them: two bars
  // below and one on each row above.
  bar(8, 70);
  bar(52, 70);
  bar(30, 50);
  bar(30, 30);
  // A glint, painted last so that it lies over the gold.
  Paint::Glow(cr, 70, 26, 12, Rgb{1, 1, 0.85, 0.9});
}

void Star(cairo_t* cr, bool filled) {
  // Won and empty stars use the same path, so they line up when one replaces the other; just the
  // paint differs. The centre at 54 makes up for the shorter reach below.
  StarPath(cr, 50, 54, 46, 20, 5);
  if (filled) {
    Shade(cr, Rgb::Hex("#FFCC33"), 4, 8, 96, 96);
  } else {
    Paint::FillOutlined(cr, Rgb::Hex("#3A4250"), kLine);
  }
}

void Lock(cairo_t* cr) {
  // From pi to 2 pi the arc passes over the top, from (28, 40) to (72, 40), and the line continues
  // down the right leg. The left leg is a piece of its own in the same path. The body, painted
  // next from y = 46, hides both feet.
  cairo_arc(cr, 50, 40, 22, M_PI, 2 * M_PI);
  cairo_line_to(cr, 72, 50);
  cairo_move_to(cr, 28, 50);
  cairo_line_to(cr, 28, 40);
  UiPaint::OutlinedStroke(cr, kIron.Lighter(0.2), 9, 2.5);
  Paint::RoundedRect(cr, 18, 46, 64, 48, 8);
  Shade(cr, kGold, 18, 46, 82, 94);
  cairo_arc(cr, 50, 64, 7, 0, 2 * M_PI);
  Paint::SetColour(cr, Rgb::Hex("#3A2A10"));
  cairo_fill(cr);
  // The keyhole's slot needs no colour of its own: a fill clears the path but keeps the source
  // colour.
  Poly(cr, {{46, 66}, {54, 66}, {56, 82}, {44, 82}});
  cairo_fill(cr);
}

void Arrow(cairo_t* cr) {
  Poly(cr, {{14, 36}, {52, 36}, {52, 14}, {92, 50}, {52, 86}, {52, 64}, {14, 64}});
  Shade(cr, kGold, 14, 14, 92, 86);
}

void Pause(cairo_t* cr) {
  for (const double x : {22.0, 58.0}) {
    Paint::RoundedRect(cr, x, 14, 22, 72, 6);
    Shade(cr, Rgb::Hex("#F4F1E8"), x, 14, x + 22, 86);
  }
}

void Gear(cairo_t* cr) {
  const int teeth = 8;
  for (int i = 0; i < teeth * 2; ++i) {
    // Sixteen steps of 22.5 degrees, alternating between the teeth at radius 44 and the gaps at
    // 34.
    const double a0 = i * M_PI / teeth, a1 = (i + 1) * M_PI / teeth;
    const double r = i % 2 == 0 ? 44 : 34;
    if (i == 0) cairo_move_to(cr, 50 + r * std::cos(a0), 50 + r * std::sin(a0));
    // Cairo draws a straight line from the current point to the start of an arc, and those lines
    // form the sides of the teeth.
    cairo_arc(cr, 50, 50, r, a0, a1);
  }
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  // The hole runs the opposite way to the rim, so under cairo's default winding rule the two
  // cancel out and the middle stays empty. An arc in the same direction would be filled in.
  cairo_arc_negative(cr, 50, 50, 14, 2 * M_PI, 0);
  Shade(cr, Rgb::Hex("#C9D1DB"), 6, 6, 94, 94);
}

void House(cairo_t* cr) {
  Poly(cr, {{20, 50}, {80, 50}, {80, 92}, {20, 92}});
  Shade(cr, Rgb::Hex("#E9DCC0"), 20, 50, 80, 92);
  Paint::RoundedRect(cr, 42, 64, 16, 28, 3);
  Shade(cr, kWood, 42, 64, 58, 92);
  // The roof comes last and is wider than the walls (6 to 94 against 20 to 80), so its eaves cover
  // their upper corners.
  Poly(cr, {{50, 8}, {94, 52}, {82, 56}, {50, 26}, {18, 56}, {6, 52}});
  Shade(cr, kRed, 6, 8, 94, 56);
}

void Play(cairo_t* cr) {
  Poly(cr, {{26, 12}, {88, 50}, {26, 88}});
  Shade(cr, Rgb::Hex("#F4F1E8"), 26, 12, 88, 88);
}

void Plus(cairo_t* cr) {
  // Twelve corners, clockwise from the upper left of the top arm; the arms are 20 units wide and
  // meet in the middle.
  Poly(cr, {{40, 12},
            {60, 12},
            {60, 40},
            {88, 40},
            {88, 60},
            {60, 60},
            {60, 88},
            {40, 88},
            {40, 60},
            {12, 60},
            {12, 40},
            {40, 40}});
  Shade(cr, Rgb::Hex("#F4F1E8"), 12, 12, 88, 88);
}

void UpArrow(cairo_t* cr) {
  Poly(cr, {{50, 8}, {90, 50}, {64, 50}, {64, 92}, {36, 92}, {36, 50}, {10, 50}});
  Shade(cr, Rgb::Hex("#7EE05E"), 10, 8, 90, 92);
}

void HumanCrest(cairo_t* cr) {
  // A crimson heater shield with iron edges and a crossed-sword mark.
  cairo_move_to(cr, 14, 10);
  cairo_line_to(cr, 86, 10);
  cairo_curve_to(cr, 88, 56, 72, 80, 50, 96);
  cairo_curve_to(cr, 28, 80, 12, 56, 14, 10);
  cairo_close_path(cr);
  Shade(cr, Rgb::Hex("#B3202A"), 12, 10, 88, 96);
  cairo_move_to(cr, 20, 16);
  cairo_line_to(cr, 80, 16);
  UiPaint::OutlinedStroke(cr, kIron, 5, 1.2);
  // The two swords cross as mirror images about a line near the middle: (30, 30) to (68, 76) and
  // (70, 30) to (32, 76). They are stroked together after the loop, so neither lies on top.
  for (const double s : {-1.0, 1.0}) {
    cairo_move_to(cr, 50 - 20 * s, 30);
    cairo_line_to(cr, 50 + 18 * s, 76);
  }
  UiPaint::OutlinedStroke(cr, kSteel, 5, 1.5);
}

void OrcFace(cairo_t* cr) {
  cairo_move_to(cr, 18, 30);
  cairo_curve_to(cr, 20, 8, 80, 8, 82, 30);
  cairo_curve_to(cr, 90, 56, 78, 88, 50, 92);
  cairo_curve_to(cr, 22, 88, 10, 56, 18, 30);
  cairo_close_path(cr);
  Shade(cr, Rgb::Hex("#6E9B3A"), 10, 8, 90, 92);
  for (const double s : {-1.0, 1.0}) {  // angry brows and red eyes, then the tusks
    // With s = 1 this is the left brow, falling from (20, 34) to (44, 44) towards the nose, which
    // gives the scowl; s = -1 mirrors it.
    Poly(cr, {{50 - 30 * s, 34}, {50 - 6 * s, 44}, {50 - 8 * s, 50}, {50 - 30 * s, 42}});
    Paint::FillOutlined(cr, Rgb::Hex("#2E3D18"), 1.5);
    cairo_arc(cr, 50 - 18 * s, 50, 4.5, 0, 2 * M_PI);
    Paint::FillOutlined(cr, Rgb::Hex("#FF4A2A"), 1.5);
    Poly(cr, {{50 - 18 * s, 74}, {50 - 24 * s, 54}, {50 - 10 * s, 72}});
    Shade(cr, Rgb::Hex("#F1E8D0"), 30, 54, 70, 76);
  }
  // The mouth is drawn last, over the roots of the tusks.
  cairo_move_to(cr, 34, 76);
  cairo_curve_to(cr, 44, 70, 56, 70, 66, 76);
  cairo_set_line_width(cr, 3);
  Paint::SetColour(cr, Rgb::Hex("#2E3D18"));
  cairo_stroke(cr);
}

void ElfLeaf(cairo_t* cr) {
  Turned(cr, 35, [&] {
    cairo_move_to(cr, 50, 4);
    cairo_curve_to(cr, 86, 30, 80, 76, 50, 94);
    cairo_curve_to(cr, 20, 76, 14, 30, 50, 4);
    cairo_close_path(cr);
    Shade(cr, Rgb::Hex("#1FA37A"), 14, 4, 86, 94);
    cairo_move_to(cr, 50, 14);
    cairo_line_to(cr, 50, 96);
    for (int i = 0; i < 4; ++i) {
      // The pairs of veins leave the midrib at y = 38, 52, 66 and 80 and rise 12 units to either
      // side. They join the midrib's path, so one stroke after the loop draws the whole net in an
      // even tone.
      const double y = 30 + 14 * i;
      cairo_move_to(cr, 50, y + 8);
      cairo_line_to(cr, 32, y - 4);
      cairo_move_to(cr, 50, y + 8);
      cairo_line_to(cr, 68, y - 4);
    }
    cairo_set_line_width(cr, 2.5);
    Paint::SetColour(cr, Rgb::Hex("#D9E8E2"));
    cairo_stroke(cr);
  });
}

void EmberCore(cairo_t* cr) {
  // Slate rock shards round a magma core with electric sparks.
  Paint::Glow(cr, 50, 52, 44, Rgb{1, 0.45, 0.1, 0.55});
  for (int i = 0; i < 5; ++i) {
    // Five shards 72 degrees apart, from the top. Their centres lie 34 units from the core's, so
    // the glow shows in the gap round its radius of 20.
    const double a = -M_PI / 2 + i * 2 * M_PI / 5;
    const double cx = 50 + 34 * std::cos(a), cy = 52 + 34 * std::sin(a);
    // One corner points straight outwards and the other two lie 1.9 radians (about 109 degrees) to
    // either side. The first shard, centred at (50, 18), has its tip at (50, 8).
    Poly(cr, {{cx + 10 * std::cos(a), cy + 10 * std::sin(a)},
              {cx + 10 * std::cos(a + 1.9), cy + 10 * std::sin(a + 1.9)},
              {cx + 9 * std::cos(a - 1.9), cy + 9 * std::sin(a - 1.9)}});
    Shade(cr, Rgb::Hex("#5D6675"), cx - 10, cy - 10, cx + 10, cy + 10);
  }
  cairo_arc(cr, 50, 52, 20, 0, 2 * M_PI);
  Shade(cr, Rgb::Hex("#FF7A1A"), 30, 32, 70, 72);
  cairo_arc(cr, 46, 48, 8, 0, 2 * M_PI);
  Paint::SetColour(cr, Rgb::Hex("#FFE27A"));
  cairo_fill(cr);
  cairo_move_to(cr, 70, 18);
  cairo_line_to(cr, 62, 30);
  cairo_line_to(cr, 70, 32);
  cairo_line_to(cr, 62, 44);
  UiPaint::OutlinedStroke(cr, Rgb::Hex("#6FF4FF"), 3, 1.2);
}

void MagicOrb(cairo_t* cr) {
  Paint::Glow(cr, 50, 50, 48, Rgb{0.7, 0.4, 1, 0.55});
  cairo_arc(cr, 50, 52, 26, 0, 2 * M_PI);
  Shade(cr, Rgb::Hex("#8E4FE0"), 24, 26, 76, 78);
  // Four points with radii as far apart as 44 and 8 make a thin cross of light instead of a solid
  // star. It reaches beyond the orb, whose radius is 26.
  StarPath(cr, 50, 50, 44, 8, 4);
  Paint::FillShaded(cr, Rgb::Hex("#F1E3FF"), 6, 6, 94, 94, 2);
  cairo_arc(cr, 40, 42, 6, 0, 2 * M_PI);
  Paint::SetColour(cr, Rgb{1, 1, 1, 0.8});
  cairo_fill(cr);
}

}  // namespace Emblem
