/*
 * Paints what a humanoid holds as cairo paths, in units where +y points down the page. DrawWeapon
 * and DrawCrossbow move the origin to the hand and turn local +y along the given angle, so their
 * shapes are plain constants, with negative y behind the hand. DrawShield also works in a frame
 * near the hand, while DrawBow computes page points, because its string has to meet a nock given
 * in page coordinates. Later shapes cover earlier ones, so the order of painting matters, and
 * changed transforms are restored before returning.
 */
#include "units/Gear.h"

#include <cmath>

namespace Units {

namespace {

// `width` is half the blade's breadth and `length` runs from the hand to the tip. The steel starts
// at y 4, so a length of 21 shows 17 units of it. Keep length - 2 * width above 4, or the taper
// would begin behind the guard.
void Blade(const Ink& ink, const Look& look, double length, double width, double glow) {
  cairo_t* cr = ink.cr;
  // Grip and pommel behind the hand, a cross-guard, then the blade along +y.
  Paint::RoundedRect(cr, -1.6, -6, 3.2, 8, 1.5);
  ink.Flat(look.leather);
  ink.Disc({0, -6.5}, 2.2, look.trim);
  Paint::RoundedRect(cr, -width - 2.5, 1.5, 2 * width + 5, 2.6, 1.2);
  ink.Shade(look.trim);
  cairo_move_to(cr, -width, 4);
  cairo_line_to(cr, -width * 0.9, length - width * 2);
  cairo_line_to(cr, 0, length);
  cairo_line_to(cr, width * 0.9, length - width * 2);
  cairo_line_to(cr, width, 4);
  cairo_close_path(cr);
  ink.Shade(look.blade);
  cairo_move_to(cr, 0, 6);
  cairo_line_to(cr, 0, length - width * 2.5);
  Paint::SetColour(cr, look.blade.Lighter(0.5).WithAlpha(0.8));
  cairo_set_line_width(cr, std::max(0.8, width * 0.3));
  cairo_stroke(cr);
  if (glow > 0) {
    // The additive operator is part of the saved state; without the restore, later shapes would
    // add to the page instead of covering it.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    // Glows are spaced closer than their radius, so they merge into one shine. A sword (length 21,
    // width 2.4) steps by 5.28 and gets three, at 6, 11.28 and 16.56.
    for (double at = 6; at < length; at += width * 2.2)
      Paint::Glow(cr, 0, at, width * 3.2, look.glow.WithAlpha(0.35 * glow));
    cairo_restore(cr);
  }
}

void Haft(const Ink& ink, const Look& look, double from, double to, double width) {
  ink.Stroke({0, from}, {0, to}, width, look.wood);
}

// An axe head at `at` along the haft, its edge to local -x (the swing's leading side).
void AxeHead(const Ink& ink, const Look& look, double at, double size, bool doubled) {
  cairo_t* cr = ink.cr;
  // A single head runs once with side 1, which makes s negative and puts the edge at -x. A doubled
  // head starts at -1 and paints the +x edge first.
  for (int side = doubled ? -1 : 1; side <= 1; side += 2) {
    const double s = -side * size;
    cairo_move_to(cr, 0, at - size * 0.35);
    cairo_curve_to(cr, s * 0.6, at - size * 0.4, s, at - size * 0.9, s * 1.1, at - size * 0.95);
    cairo_curve_to(cr, s * 0.85, at, s * 0.85, at, s * 1.1, at + size * 0.95);
    cairo_curve_to(cr, s, at + size * 0.9, s * 0.6, at + size * 0.4, 0, at + size * 0.35);
    cairo_close_path(cr);
    ink.Shade(look.blade);
  }
}

void SpearHead(const Ink& ink, const Look& look, double at, double length, double width) {
  cairo_t* cr = ink.cr;
  cairo_move_to(cr, 0, at - 1);
  cairo_curve_to(cr, -width, at + length * 0.3, -width * 0.8, at + length * 0.6, 0, at + length);
  cairo_curve_to(cr, width * 0.8, at + length * 0.6, width, at + length * 0.3, 0, at - 1);
  cairo_close_path(cr);
  ink.Shade(look.blade);
  // The socket is painted last to cover the joint between haft and head.
  Paint::RoundedRect(cr, -2, at - 3, 4, 3.5, 1);
  ink.Flat(look.trim);
}

}  // namespace

void DrawWeapon(const Ink& ink, const Look& look, Point hand, double angle, double glow) {
  cairo_t* cr = ink.cr;
  cairo_save(cr);
  ink.Frame(hand, angle);
  // The stronger of the pose's glow and the look's lasting shine wins; they don't add up. This
  // reaches the bladed weapons, while the staff reads `glow` directly.
  const double shine = std::max(glow, look.weaponGlow);
  switch (look.weapon) {
    case Weapon::Sword:
      Blade(ink, look, 21, 2.4, shine);
      break;
    case Weapon::GreatSword:
      Blade(ink, look, 33, 3.6, shine);
      break;
    case Weapon::Blades:
      cairo_save(cr);
      cairo_rotate(cr, 0.25);
      Blade(ink, look, 17, 2.0, shine);
      cairo_restore(cr);
      break;
    case Weapon::Axe:
    case Weapon::ThrownAxe: {
      const double length = look.weapon == Weapon::Axe ? 20 : 14;
      Haft(ink, look, -4, length, 2.6);
      AxeHead(ink, look, length - 3, look.weapon == Weapon::Axe ? 6.5 : 5, false);
      break;
    }
    case Weapon::GreatAxe:
      Haft(ink, look, -8, 30, 3.2);
      AxeHead(ink, look, 25, 9, true);
      break;
    case Weapon::Club:
      cairo_move_to(cr, -1.8, -4);
      cairo_curve_to(cr, -5, 8, -6.5, 16, -4.5, 21);
      cairo_curve_to(cr, -2, 24, 3, 24, 4.5, 21);
      cairo_curve_to(cr, 6.5, 16, 5, 8, 1.8, -4);
      cairo_close_path(cr);
      ink.Shade(look.wood);
      for (double y : {11.0, 16.0, 20.5}) {
        for (double side : {-1.0, 1.0}) {
          // Spikes start farther out towards the thick end: 4.0 from the axis at y 11 and about
          // 5.6 at y 20.5, each 3 long.
          const double w = 3.5 + (y - 8) * 0.17;
          cairo_move_to(cr, side * w, y - 1.6);
          cairo_line_to(cr, side * (w + 3), y);
          cairo_line_to(cr, side * w, y + 1.6);
          cairo_close_path(cr);
          ink.Flat(look.blade);
        }
      }
      break;
    case Weapon::Spear:
      Haft(ink, look, -16, 30, 2.4);
      SpearHead(ink, look, 30, 10, 3.2);
      break;
    case Weapon::Lance:
      cairo_move_to(cr, -1.5, -10);
      cairo_line_to(cr, -3.2, 4);
      cairo_line_to(cr, 0, 44);
      cairo_line_to(cr, 3.2, 4);
      cairo_line_to(cr, 1.5, -10);
      cairo_close_path(cr);
      ink.Shade(look.wood.Mix(look.cloth, 0.5));
      Paint::Ellipse(cr, 0, 4, 5.5, 2.5);
      ink.Shade(look.blade);
      break;
    case Weapon::Staff:
      Haft(ink, look, -22, 16, 2.6);
      // A crooked top with a glowing stone: the caster's focus.
      ink.Disc({0, -24}, 4.2, look.trim);
      // The stone sits at negative y, opposite to `angle`. Its halo has radius 9 and alpha 0.5
      // even at zero glow, and the bright stone goes on afterwards so that it stays crisp.
      cairo_save(cr);
      cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
      Paint::Glow(cr, 0, -24, 9 + 6 * glow, look.glow.WithAlpha(0.5 + 0.4 * glow));
      cairo_restore(cr);
      ink.Disc({0, -24}, 2.4, look.glow.Lighter(0.4));
      break;
    // Nothing is drawn for these here; bows and crossbows have their own functions. Leave the
    // switch with break, not return, so the restore below still runs.
    case Weapon::None:
    case Weapon::Fists:
    case Weapon::Bow:
    case Weapon::Crossbow:
      break;
  }
  cairo_restore(cr);
}

void DrawShield(const Ink& ink, const Look& look, Point hand, double tilt) {
  cairo_t* cr = ink.cr;
  cairo_save(cr);
  cairo_translate(cr, hand.x + 2.5, hand.y - 1);
  // A plain cairo angle: positive turns +x towards +y, the opposite sense to Ink::Frame.
  cairo_rotate(cr, tilt);
  if (look.offhand == Offhand::RoundShield) {
    Paint::Ellipse(cr, 0, 0, 7.5, 10.5);
    ink.Shade(look.trim);
    // The wooden face is shifted by 0.4, leaving a rim of 2.3 on the left and 1.5 on the right, as
    // if seen at a slant.
    Paint::Ellipse(cr, 0.4, 0, 5.6, 8.4);
    ink.Shade(look.wood);
    ink.Disc({1.0, 0}, 2.4, look.blade);
  } else {
    // Any offhand but RoundShield lands here, None and Blade included, so call this only for a
    // look that carries a shield.
    cairo_move_to(cr, -7, -10);
    cairo_curve_to(cr, -2, -12, 2, -12, 7, -10);
    cairo_curve_to(cr, 7.5, 0, 4, 8, 0, 14);
    cairo_curve_to(cr, -4, 8, -7.5, 0, -7, -10);
    cairo_close_path(cr);
    ink.Shade(look.trim);
    cairo_move_to(cr, -5, -8.3);
    cairo_curve_to(cr, -2, -9.8, 2, -9.8, 5, -8.3);
    cairo_curve_to(cr, 5.4, -0.5, 2.8, 6, 0, 10.8);
    cairo_curve_to(cr, -2.8, 6, -5.4, -0.5, -5, -8.3);
    cairo_close_path(cr);
    ink.Shade(look.cloth);
    // A gold cross on the field.
    ink.Stroke({0, -6.5}, {0, 6}, 1.6, look.trim.Lighter(0.2));
    ink.Stroke({-3.6, -3}, {3.6, -3}, 1.6, look.trim.Lighter(0.2));
  }
  cairo_restore(cr);
}

void DrawBow(const Ink& ink, const Look& look, Point grip, double aim, Point nock, double draw, bool longbow) {
  cairo_t* cr = ink.cr;
  const double half = longbow ? 19 : 15;
  const double bend = 4 + 3 * draw;
  // Tips in the page: the bow's limbs lie across the aim and curl back towards the archer.
  const Point forward{std::sin(aim), std::cos(aim)}, across{std::cos(aim), -std::sin(aim)};
  // Maps bow coordinates to the page: `side` runs along the limbs, `back` towards the archer, and
  // a negative `back` lies ahead of the grip.
  auto at = [&](double side, double back) {
    return Point{grip.x + across.x * side - forward.x * back, grip.y + across.y * side - forward.y * back};
  };
  const Point tipA = at(half, bend), tipB = at(-half, bend);
  // Below 0.05 the string runs straight between the tips and the nock is ignored; the arrow
  // further down uses the same threshold, so both appear together.
  const Point string = draw > 0.05 ? nock : at(0, bend);
  cairo_move_to(cr, tipA.x, tipA.y);
  cairo_line_to(cr, string.x, string.y);
  cairo_line_to(cr, tipB.x, tipB.y);
  Paint::SetColour(cr, look.trim.Lighter(0.5));
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  // These control points lie 2.5 ahead of the grip, so the limbs bulge forward before curling back
  // to the tips.
  const Point midA = at(half * 0.55, -2.5), midB = at(-half * 0.55, -2.5);
  cairo_move_to(cr, tipA.x, tipA.y);
  cairo_curve_to(cr, midA.x, midA.y, midA.x, midA.y, grip.x, grip.y);
  cairo_curve_to(cr, midB.x, midB.y, midB.x, midB.y, tipB.x, tipB.y);
  Paint::SetColour(cr, look.wood.Darker(0.55));
  cairo_set_line_width(cr, 3.8);
  // Keeping the path lets the narrower stroke cover the dark one, which leaves 0.8 of outline on
  // either side.
  cairo_stroke_preserve(cr);
  Paint::SetColour(cr, look.wood);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  if (draw > 0.05) {
    // The arrow's length follows the bow: 24.7 for a longbow, 19.5 otherwise.
    const Point head{string.x + forward.x * (half * 1.3), string.y + forward.y * (half * 1.3)};
    ink.Stroke(string, head, 1.2, look.wood.Lighter(0.3));
    cairo_save(cr);
    ink.Frame(head, aim);
    cairo_move_to(cr, -2, -3);
    cairo_line_to(cr, 0, 2.5);
    cairo_line_to(cr, 2, -3);
    cairo_close_path(cr);
    ink.Flat(look.blade);
    cairo_restore(cr);
  }
}

void DrawCrossbow(const Ink& ink, const Look& look, Point hand, double aim, bool loaded) {
  cairo_t* cr = ink.cr;
  cairo_save(cr);
  ink.Frame(hand, aim);
  Paint::RoundedRect(cr, -2, -6, 4, 22, 1.5);
  ink.Shade(look.wood);
  cairo_move_to(cr, -12, 11);
  cairo_curve_to(cr, -6, 17, 6, 17, 12, 11);
  Paint::SetColour(cr, look.blade.Darker(0.55));
  cairo_set_line_width(cr, 3.6);
  cairo_stroke_preserve(cr);
  Paint::SetColour(cr, look.blade.Darker(0.1));
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  cairo_move_to(cr, -12, 11);
  // Loaded, the string's middle is pulled back to y 4, where the bolt's tail starts; released, it
  // rests at 13, just ahead of the tips at 11.
  cairo_line_to(cr, 0, loaded ? 4 : 13);
  cairo_line_to(cr, 12, 11);
  Paint::SetColour(cr, look.trim.Lighter(0.5));
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  if (loaded) ink.Stroke({0, 4}, {0, 20}, 1.5, look.blade);
  cairo_restore(cr);
}

}  // namespace Units
