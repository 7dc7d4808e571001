/*
 * Paints a head facing +x around its centre, with nearly all coordinates as multiples of the
 * radius `r` and negative y upwards. DrawHeadBehind lays down long hair or a hood's tail and has
 * to run before DrawHead, which paints the face chosen by `look.face` and then the headgear over
 * it. Both move to the centre and turn by `tilt` as a plain cairo angle, so they need the same
 * centre, radius and tilt to line up. DrawFlames works at the current origin and also builds the
 * fiery face.
 */
#include "units/Head.h"

#include <cmath>

namespace Units {

namespace {

// Both eyes sit towards +x, and the one farther forward is larger, which turns the head to a
// three-quarter view. Halos are added first so that the solid irises stay sharp on top.
void Eyes(const Ink& ink, const Look& look, double r, bool glowing) {
  cairo_t* cr = ink.cr;
  if (glowing) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    Paint::Glow(cr, r * 0.45, -r * 0.05, r * 0.55, look.eyes.WithAlpha(0.8));
    Paint::Glow(cr, -r * 0.05, -r * 0.05, r * 0.45, look.eyes.WithAlpha(0.6));
    cairo_restore(cr);
  }
  const Rgb iris = glowing ? look.eyes.Lighter(0.6) : look.eyes;
  Paint::SetColour(cr, iris);
  Paint::Ellipse(cr, r * 0.45, -r * 0.05, r * 0.13, r * 0.17);
  cairo_fill(cr);
  Paint::Ellipse(cr, -r * 0.02, -r * 0.05, r * 0.1, r * 0.15);
  cairo_fill(cr);
}

void Mouth(cairo_t* cr, double r, double open, Rgb skin) {
  // A nearly closed mouth is left out. Past that, the extra 0.3 keeps a small opening visible:
  // with r 10 and open 0.5 the half-height is 1.3.
  if (open <= 0.05) return;
  Paint::Ellipse(cr, r * 0.48, r * 0.48, r * 0.22, r * 0.2 * open + 0.3);
  Paint::SetColour(cr, skin.Darker(0.7));
  cairo_fill(cr);
}

// Runs from the brow over the crown and down the back, then returns inside the skull, leaving the
// face free. It has to follow the face, whose fill would otherwise cover it.
void Hair(const Ink& ink, const Look& look, double r) {
  cairo_t* cr = ink.cr;
  cairo_move_to(cr, r * 0.75, -r * 0.55);
  cairo_curve_to(cr, r * 0.4, -r * 1.25, -r * 0.9, -r * 1.2, -r * 1.05, -r * 0.1);
  cairo_curve_to(cr, -r * 1.0, r * 0.4, -r * 0.6, r * 0.55, -r * 0.35, r * 0.35);
  cairo_curve_to(cr, -r * 0.2, -r * 0.1, r * 0.2, -r * 0.55, r * 0.75, -r * 0.55);
  cairo_close_path(cr);
  ink.Shade(look.hair);
}

// `low` is the y of the rim and is not scaled by `r` here, so callers pass it already multiplied.
// With low at -0.3r the top reaches about -1.16r, just clear of a skull ending at -r.
void Dome(const Ink& ink, Rgb fill, double r, double low) {
  cairo_t* cr = ink.cr;
  cairo_move_to(cr, -r * 1.08, low);
  cairo_curve_to(cr, -r * 1.1, -r * 1.45, r * 1.1, -r * 1.45, r * 1.08, low);
  cairo_close_path(cr);
  ink.Shade(fill);
}

void Plume(const Ink& ink, const Look& look, double r) {
  cairo_t* cr = ink.cr;
  cairo_move_to(cr, 0, -r * 1.05);
  cairo_curve_to(cr, -r * 0.2, -r * 2.0, -r * 1.4, -r * 2.0, -r * 1.9, -r * 0.9);
  cairo_curve_to(cr, -r * 1.3, -r * 1.3, -r * 0.6, -r * 1.2, -r * 0.35, -r * 0.9);
  cairo_close_path(cr);
  ink.Shade(look.plumeColour);
}

// `length` is in radii and moves the tip back and up: 0.9 puts it at (-1.3r, -0.8r), 0.6 at (-r,
// -0.65r).
void Ear(const Ink& ink, Rgb skin, double r, double length) {
  cairo_t* cr = ink.cr;
  cairo_move_to(cr, -r * 0.25, -r * 0.15);
  cairo_line_to(cr, -r * (0.4 + length), -r * (0.35 + length * 0.5));
  cairo_line_to(cr, -r * 0.35, r * 0.3);
  cairo_close_path(cr);
  ink.Shade(skin);
}

// `side` is -1 or 1 and throws the curve outwards, so the tips end at x -1.05r and 1.05r.
void Horn(const Ink& ink, Rgb bone, double r, double side) {
  cairo_t* cr = ink.cr;
  const double x = side * r * 0.6;
  cairo_move_to(cr, x - r * 0.22, -r * 0.7);
  cairo_curve_to(cr, x + side * r * 0.6, -r * 1.0, x + side * r * 0.8, -r * 1.5, x + side * r * 0.45, -r * 1.95);
  cairo_curve_to(cr, x + side * r * 0.35, -r * 1.45, x, -r * 1.2, x + r * 0.22, -r * 0.85);
  cairo_close_path(cr);
  ink.Shade(bone);
}

// Draws `count` points across 1.7r above a band 0.3r deep; `base` is the y of the valleys between
// them.
void Spikes(const Ink& ink, Rgb fill, double r, int count, double height, double base) {
  cairo_t* cr = ink.cr;
  cairo_move_to(cr, -r * 0.85, base);
  for (int i = 0; i < count; ++i) {
    const double x0 = -r * 0.85 + r * 1.7 * i / count, x1 = -r * 0.85 + r * 1.7 * (i + 1) / count;
    // The middle point stands taller. For five points that is index 2; an even count has no middle
    // and would raise the one right of centre.
    const double tall = (i == count / 2) ? height * 1.35 : height;
    cairo_line_to(cr, (x0 + x1) / 2, base - tall);
    cairo_line_to(cr, x1, base);
  }
  cairo_line_to(cr, r * 0.85, base + r * 0.3);
  cairo_line_to(cr, -r * 0.85, base + r * 0.3);
  cairo_close_path(cr);
  ink.Shade(fill);
}

}  // namespace

void DrawFlames(const Ink& ink, Rgb fill, double r, double flicker, double height) {
  cairo_t* cr = ink.cr;
  cairo_move_to(cr, -r, 0);
  const int tongues = 4;
  for (int i = 0; i < tongues; ++i) {
    // Tongue centres fall at -0.75r, -0.25r, 0.25r and 0.75r, and each curve ends r/4 further on,
    // so the last one lands exactly on r and the base closes flat.
    const double x = -r + 2 * r * (i + 0.5) / tongues;
    // The sine moves each height between half and full, out of step with its neighbours; the inner
    // two then reach up to 1.25 of `height` and the outer two 0.8. `flicker` is used at whole
    // multiples, so a full turn of it loops without a jump.
    const double h = height * (0.75 + 0.25 * std::sin(flicker * 2 + i * 1.7)) * (i == 1 || i == 2 ? 1.25 : 0.8);
    const double lick = r * 0.15 * std::sin(flicker + i);
    cairo_curve_to(cr, x - r * 0.3, -h * 0.4, x - r * 0.45 + lick, -h * 0.8, x - r * 0.35 + lick, -h);
    cairo_curve_to(cr, x + r * 0.2, -h * 0.6, x + r * 0.35, -h * 0.3, x + r / tongues, 0);
  }
  cairo_close_path(cr);
  ink.Shade(fill);
}

void DrawHeadBehind(const Ink& ink, const Look& look, Point c, double r, double tilt) {
  cairo_t* cr = ink.cr;
  cairo_save(cr);
  cairo_translate(cr, c.x, c.y);
  cairo_rotate(cr, tilt);
  // Headgear other than these and the hood leaves nothing behind the head. The hair hangs to 2.4r
  // below the centre, and its front edge runs where DrawHead will cover it.
  if (look.headgear == Headgear::Circlet || look.headgear == Headgear::Crown) {
    // Long hair down the back.
    cairo_move_to(cr, -r * 0.2, -r * 1.0);
    cairo_curve_to(cr, -r * 1.6, -r * 0.9, -r * 1.5, r * 1.2, -r * 1.7, r * 2.4);
    cairo_curve_to(cr, -r * 1.0, r * 2.1, -r * 0.4, r * 1.4, -r * 0.1, r * 0.6);
    cairo_close_path(cr);
    ink.Shade(look.hair);
  } else if (look.headgear == Headgear::Hood) {
    cairo_move_to(cr, -r * 0.3, -r * 0.9);
    cairo_curve_to(cr, -r * 1.5, -r * 0.9, -r * 1.9, r * 0.2, -r * 2.0, r * 1.1);
    cairo_curve_to(cr, -r * 1.3, r * 0.8, -r * 0.9, r * 0.7, -r * 0.4, r * 0.8);
    cairo_close_path(cr);
    ink.Shade(look.cloth.Darker(0.15));
  }
  cairo_restore(cr);
}

void DrawHead(const Ink& ink, const Look& look, Point c, double r, double tilt, double mouth, double glow,
              double flicker) {
  cairo_t* cr = ink.cr;
  cairo_save(cr);
  cairo_translate(cr, c.x, c.y);
  cairo_rotate(cr, tilt);
  switch (look.face) {
    case Face::Human:
    case Face::Elf:
      Paint::Ellipse(cr, 0, 0, r * 0.95, r);
      ink.Shade(look.skin);
      if (look.face == Face::Elf) Ear(ink, look.skin, r, 0.9);
      // The beard goes on before the mouth, so that an open mouth shows over it.
      if (look.beard) {
        // A beard along the jaw, the mouth left free.
        cairo_move_to(cr, r * 0.9, r * 0.45);
        cairo_curve_to(cr, r * 0.85, r * 1.25, -r * 0.1, r * 1.35, -r * 0.45, r * 0.5);
        cairo_curve_to(cr, -r * 0.1, r * 0.75, r * 0.4, r * 0.75, r * 0.9, r * 0.45);
        cairo_close_path(cr);
        ink.Shade(look.hair);
      }
      Eyes(ink, look, r, false);
      Mouth(cr, r, mouth, look.skin);
      break;
    case Face::Orc:
      // A heavy jaw jutting forward, a low brow and tusks.
      cairo_move_to(cr, -r * 0.9, -r * 0.2);
      cairo_curve_to(cr, -r * 0.9, -r * 1.15, r * 0.9, -r * 1.1, r * 0.95, -r * 0.2);
      cairo_curve_to(cr, r * 1.25, r * 0.2, r * 1.2, r * 0.95, r * 0.5, r * 1.0);
      cairo_curve_to(cr, -r * 0.2, r * 1.05, -r * 0.9, r * 0.7, -r * 0.9, -r * 0.2);
      cairo_close_path(cr);
      ink.Shade(look.skin);
      Ear(ink, look.skin, r, 0.6);
      Paint::RoundedRect(cr, -r * 0.1, -r * 0.42, r * 1.05, r * 0.22, r * 0.1);
      Paint::SetColour(cr, look.skin.Darker(0.4));
      cairo_fill(cr);
      Eyes(ink, look, r, false);
      Mouth(cr, r, mouth, look.skin);
      // Tusks are painted after the mouth and stand on either side of its centre at 0.48r,
      // pointing up.
      if (look.tusks) {
        for (double x : {r * 0.2, r * 0.75}) {
          cairo_move_to(cr, x - r * 0.12, r * 0.62);
          cairo_line_to(cr, x + r * 0.05, r * 0.05);
          cairo_line_to(cr, x + r * 0.18, r * 0.62);
          cairo_close_path(cr);
          ink.Flat(Rgb::Hex("#efe6cc"));
        }
      }
      break;
    case Face::Stone:
      cairo_move_to(cr, -r * 0.9, -r * 0.6);
      cairo_line_to(cr, -r * 0.3, -r * 1.0);
      cairo_line_to(cr, r * 0.8, -r * 0.8);
      cairo_line_to(cr, r * 1.0, r * 0.3);
      cairo_line_to(cr, r * 0.5, r * 0.9);
      cairo_line_to(cr, -r * 0.7, r * 0.8);
      cairo_close_path(cr);
      ink.Shade(look.skin);
      // Stone shows no mouth, so the `mouth` value has no effect on this face.
      Eyes(ink, look, r, true);
      break;
    case Face::Bark:
      Paint::Ellipse(cr, 0, 0, r * 0.9, r * 1.05);
      ink.Shade(look.skin);
      Eyes(ink, look, r, true);
      cairo_move_to(cr, r * 0.1, r * 0.5);
      // Opening the mouth bends this line instead of making a hole: its middle sinks from about
      // 0.57r when closed to 0.79r when fully open.
      cairo_curve_to(cr, r * 0.3, r * (0.6 + mouth * 0.3), r * 0.6, r * (0.6 + mouth * 0.3), r * 0.8, r * 0.45);
      Paint::SetColour(cr, look.skin.Darker(0.6));
      cairo_set_line_width(cr, 1.4);
      cairo_stroke(cr);
      break;
    case Face::Flame:
      cairo_save(cr);
      cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
      Paint::Glow(cr, 0, -r * 0.2, r * 2.2, look.glow.WithAlpha(0.45 + 0.3 * glow));
      cairo_restore(cr);
      // A fireball of a head crowned by flames.
      cairo_save(cr);
      cairo_translate(cr, -r * 0.1, -r * 0.2);
      // Outer flames go behind the round face and grow with `glow`; at 1 the height is 1.8r, and
      // the tallest tongue can reach 2.25r.
      DrawFlames(ink, look.skin, r * 0.95, flicker, r * (1.3 + 0.5 * glow));
      cairo_restore(cr);
      Paint::Ellipse(cr, 0, 0, r * 0.95, r * 0.9);
      ink.Shade(look.skin.Mix(Rgb::Hex("#ffc83a"), 0.55));
      cairo_save(cr);
      cairo_translate(cr, r * 0.05, -r * 0.05);
      // The inner flames use a pen of zero line width, so no dark outline cuts through the fire,
      // and a phase shifted by 2 so they don't move in step with the outer ones.
      DrawFlames(Ink{cr, 0}, look.skin.Lighter(0.6), r * 0.55, flicker + 2, r * (0.9 + 0.4 * glow));
      cairo_restore(cr);
      // Dark coals for eyes read against the fire.
      Eyes(ink, look, r, false);
      break;
  }

  // Headgear comes second because it covers parts of the finished face. It shares the face's
  // tilted frame.
  switch (look.headgear) {
    case Headgear::None:
      // Other faces without headgear stay bald.
      if (look.face == Face::Human || look.face == Face::Elf) Hair(ink, look, r);
      break;
    case Headgear::Cap:
      Hair(ink, look, r);
      Dome(ink, look.cloth, r, -r * 0.3);
      break;
    case Headgear::Kettle:
      Dome(ink, look.armour, r * 0.98, -r * 0.3);
      // The brim is centred on the dome's rim and painted over it, hiding the straight lower edge.
      Paint::Ellipse(cr, 0, -r * 0.3, r * 1.45, r * 0.32);
      ink.Shade(look.armour);
      break;
    case Headgear::Helm:
      // The plume comes first so that the helm covers its root. The helm's fill then hides the
      // eyes, and the slit below stands in for them.
      if (look.plume) Plume(ink, look, r);
      cairo_move_to(cr, -r * 1.05, r * 0.7);
      cairo_curve_to(cr, -r * 1.2, -r * 1.5, r * 1.2, -r * 1.5, r * 1.05, r * 0.7);
      cairo_curve_to(cr, r * 0.4, r * 1.0, -r * 0.4, r * 1.0, -r * 1.05, r * 0.7);
      cairo_close_path(cr);
      ink.Shade(look.armour);
      // The visor slit and a crest of trim.
      Paint::RoundedRect(cr, -r * 0.1, -r * 0.25, r * 1.1, r * 0.22, r * 0.1);
      Paint::SetColour(cr, look.armour.Darker(0.75));
      cairo_fill(cr);
      ink.Stroke({r * 0.35, -r * 1.05}, {r * 0.4, r * 0.7}, r * 0.16, look.trim);
      break;
    case Headgear::Hood:
      cairo_move_to(cr, r * 0.9, r * 0.7);
      cairo_curve_to(cr, r * 1.3, -r * 0.4, r * 0.6, -r * 1.45, -r * 0.3, -r * 1.25);
      cairo_curve_to(cr, -r * 1.3, -r * 1.1, -r * 1.35, r * 0.4, -r * 0.9, r * 0.9);
      cairo_line_to(cr, -r * 0.1, r * 0.75);
      // This last curve cuts back up through the face, leaving an opening beneath it where the
      // mouth stays visible.
      cairo_curve_to(cr, -r * 0.3, -r * 0.2, r * 0.2, -r * 0.75, r * 0.9, r * 0.7);
      cairo_close_path(cr);
      ink.Shade(look.cloth);
      break;
    case Headgear::Horned:
      // Horns are painted before the dome, which covers their roots; the band then hides the
      // dome's lower edge.
      Horn(ink, Rgb::Hex("#e6dcc0"), r, -1);
      Horn(ink, Rgb::Hex("#e6dcc0"), r, 1);
      Dome(ink, look.armour, r * 1.0, -r * 0.25);
      ink.Stroke({-r * 1.05, -r * 0.28}, {r * 1.05, -r * 0.28}, r * 0.2, look.trim);
      break;
    case Headgear::Circlet:
      Hair(ink, look, r);
      ink.Stroke({-r * 0.9, -r * 0.5}, {r * 0.85, -r * 0.6}, r * 0.14, look.trim);
      break;
    case Headgear::Crown:
      Hair(ink, look, r);
      Spikes(ink, look.trim, r, 5, r * 0.6, -r * 0.75);
      // The jewel sits halfway down the crown's band, which spans -0.75r to -0.45r.
      ink.Disc({r * 0.05, -r * 0.6}, r * 0.15, look.glow);
      break;
    case Headgear::SkullMask:
      for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        // Feathers stand at -0.7, -0.25 and 0.2 radians from upright, mostly leaning back.
        // Restoring after each one keeps the turns from adding up, and the mask painted next
        // covers their lower ends.
        cairo_rotate(cr, -0.7 + 0.45 * i);
        Paint::Ellipse(cr, 0, -r * 1.55, r * 0.22, r * 0.7);
        ink.Shade(i == 1 ? look.plumeColour : look.cloth);
        cairo_restore(cr);
      }
      cairo_move_to(cr, -r * 0.1, -r * 0.95);
      cairo_curve_to(cr, r * 0.9, -r * 1.0, r * 1.25, -r * 0.3, r * 1.0, r * 0.35);
      cairo_line_to(cr, r * 0.15, r * 0.4);
      cairo_close_path(cr);
      ink.Shade(Rgb::Hex("#e8dfc4"));
      Paint::SetColour(cr, Rgb::Hex("#2a1c14"));
      Paint::Ellipse(cr, r * 0.5, -r * 0.3, r * 0.16, r * 0.2);
      cairo_fill(cr);
      break;
    case Headgear::Leaves:
      // A canopy of leaf clumps over the trunk: the back ring darker, then the crown.
      for (int i = 0; i < 9; ++i) {
        // Angles run from pi to 2 pi, the upper half circle since y points down. Odd clumps sit
        // farther out and are darker, which breaks up the edge.
        const double a = M_PI + i * M_PI / 8, ring = i % 2 ? 1.0 : 0.8;
        Paint::Ellipse(cr, std::cos(a) * r * 1.55 * ring - r * 0.2, -r * 1.1 + std::sin(a) * r * 0.95 * ring, r * 0.85,
                       r * 0.72);
        ink.Shade(i % 2 ? look.cloth.Darker(0.12) : look.cloth);
      }
      Paint::Ellipse(cr, -r * 0.2, -r * 1.25, r * 1.05, r * 0.8);
      ink.Shade(look.cloth.Lighter(0.1));
      break;
    // No extra shape: Face::Stone and Face::Flame already paint the stone and fire heads whole.
    case Headgear::Boulder:
    case Headgear::Flame:
      break;
  }
  cairo_restore(cr);
}

}  // namespace Units
