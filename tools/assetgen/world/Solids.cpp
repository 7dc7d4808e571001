/*
 * Paints building pieces onto a cairo context, turning measures in world units into pixels through
 * the Projection. There is no depth test: a later piece simply covers an earlier one, so the steps
 * inside a piece, and the calls that put pieces together, must run from far to near. Cairo's
 * current path is the state the helpers share: a function builds a silhouette, keeps a copy when
 * it needs the shape again, fills it, clips to it for stones, tiles or planks, and strokes the
 * edge. Colours are shades of one fill or come from a Palette.
 */
#include "world/Solids.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "world/Noise.h"

namespace World {

using Paint::Rgb;

// Built once, on the first call, and alive until the program ends, so callers may keep the
// reference in drawing functions that run later.
const Palette& OurPalette() {
  static const Palette p{Rgb::Hex("#d8d0bf"), Rgb::Hex("#2f5fb8"), Rgb::Hex("#e3b23c"), Rgb::Hex("#2a55b2"),
                         Rgb::Hex("#8f5e36"), Rgb::Hex("#a3adb8"), Rgb::Hex("#f2c648"), false};
  return p;
}

const Palette& EnemyPalette() {
  // The values follow the order of Palette's fields; the closing flag also switches door frames,
  // banner borders and emblems to the enemy's style.
  static const Palette p{Rgb::Hex("#6a5f5e"), Rgb::Hex("#7c2323"), Rgb::Hex("#3b3638"), Rgb::Hex("#b3262b"),
                         Rgb::Hex("#5c3b27"), Rgb::Hex("#72767e"), Rgb::Hex("#1d1719"), true};
  return p;
}

namespace {

void Outline(cairo_t* cr, Rgb fill, double width = 2.5) {
  Paint::SetColour(cr, fill.Darker(0.55));
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// Masonry inside the current clip: courses of blocks with a little tint each.
void Masonry(cairo_t* cr, double x0, double y0, double x1, double y1, double course, Rgb fill, std::uint32_t seed) {
  // The stones depend on the seed alone, so the same wall comes out alike on each run. Every block
  // takes two numbers, width then tint; one more draw in between would change all the stones after
  // it.
  Rng rng(seed);
  cairo_set_line_width(cr, 1.2);
  int row = 0;
  // Rows rise from the ground, as cairo's y grows downwards, and run past the top edge; the
  // caller's clip cuts off the surplus. The course must be above zero, since both loops advance by
  // it.
  for (double y = y1; y > y0 - course; y -= course, ++row) {
    // Odd rows start 0.9 of a course further left, which keeps the upright joints from lining up.
    double x = x0 - (row % 2 ? course * 0.9 : 0);
    while (x < x1) {
      const double w = course * rng.Range(1.5, 2.4);
      cairo_rectangle(cr, x + 1, y - course + 1, w - 2, course - 2);
      // The sign picks the direction: 0.5 lightens by 0.125, while -0.5 darkens by 0.09.
      const double t = rng.Range(-1, 1);
      Paint::SetColour(cr, (t > 0 ? fill.Lighter(0.25 * t) : fill.Darker(-0.18 * t)).WithAlpha(0.7));
      cairo_fill(cr);
      cairo_rectangle(cr, x, y - course, w, course);
      Paint::SetColour(cr, fill.Darker(0.35).WithAlpha(0.55));
      cairo_stroke(cr);
      x += w;
    }
  }
}

// Fills the current path as a flat face lit from above (a little darker towards the ground).
void Face(cairo_t* cr, Rgb fill, double top, double bottom, bool stones, double x0, double x1, double course,
          std::uint32_t seed) {
  // Clipping uses up the path and the masonry draws paths of its own, so the outline needs this
  // copy. It belongs to us and must be destroyed at the end.
  cairo_path_t* path = cairo_copy_path(cr);
  Paint::SetGradient(cr, 0, top, 0, bottom, fill.Lighter(0.06), fill.Darker(0.16));
  cairo_fill_preserve(cr);
  if (stones) {
    cairo_save(cr);
    cairo_clip(cr);
    Masonry(cr, x0, top, x1, bottom, course, fill, seed);
    cairo_restore(cr);
  }
  // Without stones the filled path is still current; clearing it first keeps the shape from being
  // added twice. The outline comes after the restore, so the clip doesn't shave off its outer
  // half.
  cairo_new_path(cr);
  cairo_append_path(cr, path);
  Outline(cr, fill);
  cairo_path_destroy(path);
}

// Turns a position into a seed, so that neighbouring boxes get different stones. A box at 3, 0,
// -0.8 gives 393 - 6335.2, rounded to -5942, plus 12345 = 6403; three units further right it is
// 6796.
std::uint32_t SeedOf(double a, double b, double c) {
  return static_cast<std::uint32_t>(std::lround(a * 131 + b * 977 + c * 7919) + 12345);
}

// The lower half of an ellipse, from its left end to its right end or back.
void LowerArc(cairo_t* cr, double cx, double cy, double rx, double ry, bool leftToRight) {
  // The scale that squashes the unit circle is undone before anything is stroked, or the pen would
  // be squashed too. Both radii must be above zero, because cairo can't work with a scale of zero.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  // With y pointing down, the angles between 0 and pi lie below the centre. Going down from pi to
  // 0 therefore runs left to right along the bottom, and going up from 0 to pi runs back the same
  // way.
  if (leftToRight)
    cairo_arc_negative(cr, 0, 0, 1, M_PI, 0);
  else
    cairo_arc(cr, 0, 0, 1, 0, M_PI);
  cairo_restore(cr);
}

// Fills the current path cel shaded across x0..x1 (lit on the left), then draws `detail` inside it.
template <typename Detail>
void ShadedWithDetail(cairo_t* cr, Rgb fill, double x0, double x1, Detail detail) {
  // Kept for the clip, which lets `detail` draw lines beyond the silhouette without their showing.
  // `detail` has to stroke or fill its own path before it returns.
  cairo_path_t* path = cairo_copy_path(cr);
  Paint::FillShaded(cr, fill, x0, 0, x1, 0);
  cairo_save(cr);
  cairo_append_path(cr, path);
  cairo_clip(cr);
  cairo_new_path(cr);
  detail();
  cairo_restore(cr);
  cairo_path_destroy(path);
}

}  // namespace

// The top goes first and the front over it, so the edge they share is drawn by the front. A course
// is 0.42 units high at any scale, and the seed comes from the near lower left corner.
void Box(cairo_t* cr, const Projection& pj, double x0, double x1, double y0, double y1, double z0, double z1, Rgb fill,
         bool stones) {
  pj.Polygon(cr, {{x0, y1, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1}});
  Paint::SetColour(cr, fill.Lighter(0.22));
  cairo_fill_preserve(cr);
  Outline(cr, fill);
  pj.Polygon(cr, {{x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0}});
  Face(cr, fill, pj.Y({0, y1, z0}), pj.Y({0, y0, z0}), stones, pj.X({x0, 0, 0}), pj.X({x1, 0, 0}),
       0.42 * pj.Ppu() * kHeightScale, SeedOf(x0, y0, z0));
}

void Battlements(cairo_t* cr, const Projection& pj, double x0, double x1, double y, double z0, double z1, Rgb fill,
                 double m, bool sides) {
  // At most a third of the depth, so the front and back rows stay apart on narrow tops: 1.6 deep
  // gives 0.4, but 0.9 deep gives 0.3.
  const double depth = std::min(0.4, (z1 - z0) / 3);
  auto along = [&](double from, double to, auto place) {
    if (!sides) {
      // Half a gap is left at each end, and two halves make a full gap where pieces meet. From
      // -1.5 to 1.5 with m = 0.5 the merlons start at -1.25, -0.25 and 0.75, leaving 0.25 free at
      // both ends. This needs a length that is a multiple of 2m.
      for (double x = from + m / 2; x < to; x += 2 * m) place(x);
      return;
    }
    const int n = std::max(1, static_cast<int>(std::floor((to - from) / (m * 2))));
    // Stretches the gaps so that the first merlon starts at `from` and the last ends at `to`. For
    // a length of 3.4 and m = 0.42, n is 4 and the step 2.98 / 4 = 0.745, which makes five
    // merlons.
    const double step = (to - from - m) / std::max(1, n);
    for (int i = 0; i <= n; ++i) place(from + i * step);
  };
  along(x0, x1, [&](double x) { Box(cr, pj, x, x + m, y, y + m, z1 - depth, z1, fill, false); });
  // The side merlons are collected before drawing because a larger z is further away, and they
  // have to be painted from the far end to the near one.
  std::vector<double> across;
  if (sides) along(z0 + depth, z1 - depth - m, [&](double z) { across.push_back(z); });
  std::sort(across.rbegin(), across.rend());
  for (double z : across) {
    Box(cr, pj, x0, x0 + depth, y, y + m, z, z + m, fill, false);
    Box(cr, pj, x1 - depth, x1, y, y + m, z, z + m, fill, false);
  }
  along(x0, x1, [&](double x) { Box(cr, pj, x, x + m, y, y + m, z0, z0 + depth, fill, false); });
}

// The silhouette is the cylinder's visible side: down the left, along the near half of the base,
// up the right and back along the near half of the top. The top ellipse is painted last and covers
// the upper ends of the stonework.
void Tower(cairo_t* cr, const Projection& pj, double x, double z, double r, double y0, double y1, Rgb fill) {
  const double cx = pj.X({x, 0, z}), top = pj.Y({x, y1, z}), bottom = pj.Y({x, y0, z});
  const double rx = r * pj.Ppu(), ry = rx * kDepthScale;
  cairo_move_to(cr, cx - rx, top);
  cairo_line_to(cr, cx - rx, bottom);
  LowerArc(cr, cx, bottom, rx, ry, true);
  cairo_line_to(cr, cx + rx, top);
  LowerArc(cr, cx, top, rx, ry, false);
  cairo_close_path(cr);
  // Courses follow the curve; joints crowd towards the edges.
  ShadedWithDetail(cr, fill, cx - rx, cx + rx, [&] {
    const double course = 0.42 * pj.Ppu() * kHeightScale;
    cairo_set_line_width(cr, 1.2);
    Paint::SetColour(cr, fill.Darker(0.4).WithAlpha(0.5));
    int row = 0;
    for (double y = bottom - course; y > top - course; y -= course, ++row) {
      // An arc joins itself to the current point with a line; a new sub-path stops it from being
      // tied to the last joint of the row before.
      cairo_new_sub_path(cr);
      LowerArc(cr, cx, y, rx, ry, true);
      // Equal steps of angle give uneven steps across the picture: from 0 to 0.4 a joint moves
      // 0.08 of the radius, from 1.4 to 1.8 about 0.4. Odd rows are shifted by half a step.
      for (double a = (row % 2) * 0.2; a < M_PI; a += 0.4) {
        const double jx = cx - rx * std::cos(a), jy = y + ry * std::sin(a);
        cairo_move_to(cr, jx, jy);
        cairo_line_to(cr, jx, jy + course);
      }
    }
    cairo_stroke(cr);
  });
  Paint::Ellipse(cr, cx, top, rx, ry);
  Paint::SetColour(cr, fill.Lighter(0.22));
  cairo_fill_preserve(cr);
  Outline(cr, fill);
}

void RoundBattlements(cairo_t* cr, const Projection& pj, double x, double z, double r, double y, Rgb fill) {
  std::vector<double> angles;
  for (int i = 0; i < 10; ++i) angles.push_back(i * 2 * M_PI / 10 + 0.3);
  // The sine sets a merlon's z, so sorting it downwards puts the far ones first and lets the near
  // ones overlap them.
  std::sort(angles.begin(), angles.end(), [](double a, double b) { return std::sin(a) > std::sin(b); });
  // Narrow towers get smaller merlons: a radius of 1.3 keeps 0.42, a radius of 1 gives 0.35. Their
  // centres sit half a merlon inside the rim.
  const double m = std::min(0.42, r * 0.35);
  for (double a : angles) {
    const double mx = x + (r - m / 2) * std::cos(a), mz = z + (r - m / 2) * std::sin(a);
    Box(cr, pj, mx - m / 2, mx + m / 2, y, y + m, mz - m / 2, mz + m / 2, fill, false);
  }
}

void ConeRoof(cairo_t* cr, const Projection& pj, double x, double z, double r, double y, double height, Rgb fill,
              Rgb finial) {
  const double cx = pj.X({x, 0, z}), by = pj.Y({x, y, z}), apex = pj.Y({x, y + height, z});
  // The eaves reach 18% beyond the given radius. A roof of radius 1.17 spreads to about 1.38 and
  // so overhangs a tower of 1.3.
  const double rx = r * 1.18 * pj.Ppu(), ry = rx * kDepthScale;
  cairo_move_to(cr, cx - rx, by);
  cairo_line_to(cr, cx, apex);
  cairo_line_to(cr, cx + rx, by);
  LowerArc(cr, cx, by, rx, ry, false);
  cairo_close_path(cr);
  ShadedWithDetail(cr, fill, cx - rx, cx + rx, [&] {
    Paint::SetColour(cr, fill.Darker(0.45).WithAlpha(0.45));
    cairo_set_line_width(cr, 1.3);
    for (double a = 0.35; a < M_PI; a += 0.35) {
      cairo_move_to(cr, cx, apex);
      cairo_line_to(cr, cx - rx * std::cos(a), by + ry * std::sin(a));
    }
    // Each ring is the eave's curve shrunk towards the apex, its centre and radii scaled by the
    // same t, which keeps it on the cone. The rings fall at 0.3, 0.52, 0.74 and 0.96.
    for (double t = 0.3; t < 1; t += 0.22) {
      cairo_new_sub_path(cr);
      LowerArc(cr, cx, apex + (by - apex) * t, rx * t, ry * t, true);
    }
    cairo_stroke(cr);
  });
  // The ball hides the point where the seams meet, and the spike starts inside it so that no gap
  // shows between them.
  Paint::Ellipse(cr, cx, apex, pj.Ppu() * 0.13, pj.Ppu() * 0.13);
  Paint::FillShaded(cr, finial, cx - 6, apex - 6, cx + 6, apex + 6, 1.5);
  cairo_move_to(cr, cx, apex - pj.Ppu() * 0.12);
  cairo_line_to(cr, cx, apex - pj.Ppu() * 0.5);
  Paint::SetColour(cr, finial.Darker(0.4));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

void GableEnd(cairo_t* cr, const Projection& pj, double x0, double x1, double z, double y, double rise, Rgb fill) {
  pj.Polygon(cr, {{x0, y, z}, {(x0 + x1) / 2, y + rise, z}, {x1, y, z}});
  // Plain, without stones, so the four arguments after `false` go unused.
  Face(cr, fill, pj.Y({0, y + rise, z}), pj.Y({0, y, z}), false, 0, 0, 1, 0);
}

void GableRoof(cairo_t* cr, const Projection& pj, double x0, double x1, double z0, double z1, double y, double rise,
               Rgb fill) {
  const double o = 0.3, xc = (x0 + x1) / 2;
  const double ridge = y + rise;
  // Paints one side from its eave up to the ridge. `tone` colours the surface, but the outline is
  // taken from `fill`, which gives both sides the same edge colour.
  auto slope = [&](double eaveX, Rgb tone) {
    pj.Polygon(cr, {{eaveX, y, z0 - o}, {xc, ridge, z0 - o}, {xc, ridge, z1 + o}, {eaveX, y, z1 + o}});
    cairo_path_t* path = cairo_copy_path(cr);
    Paint::SetColour(cr, tone);
    cairo_fill(cr);
    // Rows of tiles, parallel to the eave.
    cairo_save(cr);
    cairo_append_path(cr, path);
    cairo_clip(cr);
    cairo_new_path(cr);
    Paint::SetColour(cr, tone.Darker(0.35).WithAlpha(0.6));
    cairo_set_line_width(cr, 1.4);
    for (double t = 0.2; t < 1; t += 0.2) {
      const double x = eaveX + (xc - eaveX) * t, yy = y + rise * t;
      cairo_move_to(cr, pj.X({x, yy, z0 - o}), pj.Y({x, yy, z0 - o}));
      cairo_line_to(cr, pj.X({x, yy, z1 + o}), pj.Y({x, yy, z1 + o}));
    }
    for (double z = z0; z < z1 + o; z += 0.55) {
      cairo_move_to(cr, pj.X({eaveX, y, z}), pj.Y({eaveX, y, z}));
      cairo_line_to(cr, pj.X({xc, ridge, z}), pj.Y({xc, ridge, z}));
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    // Added again once the clip is gone, so the outline keeps its full width over the tile lines.
    cairo_append_path(cr, path);
    Outline(cr, fill);
    cairo_path_destroy(path);
  };
  // The left side faces the light and is the brighter one.
  slope(x0 - o, fill.Lighter(0.18));
  slope(x1 + o, fill.Darker(0.22));
  // The ridge cap.
  cairo_move_to(cr, pj.X({xc, ridge, z0 - o}), pj.Y({xc, ridge, z0 - o}));
  cairo_line_to(cr, pj.X({xc, ridge, z1 + o}), pj.Y({xc, ridge, z1 + o}));
  Paint::SetColour(cr, fill.Darker(0.5));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

void PyramidRoof(cairo_t* cr, const Projection& pj, double x0, double x1, double z0, double z1, double y, double rise,
                 Rgb fill) {
  const double o = 0.2;
  const Point3 apex{(x0 + x1) / 2, y + rise, (z0 + z1) / 2};
  const Point3 fl{x0 - o, y, z0 - o}, fr{x1 + o, y, z0 - o}, bl{x0 - o, y, z1 + o}, br{x1 + o, y, z1 + o};
  auto face = [&](Point3 a, Point3 b, Rgb tone) {
    pj.Polygon(cr, {a, b, apex});
    Paint::SetColour(cr, tone);
    cairo_fill_preserve(cr);
    Outline(cr, fill);
  };
  // The sides come before the front, whose outline then lies on top along the shared edges. The
  // back face is not drawn.
  face(bl, fl, fill.Lighter(0.2));
  face(fr, br, fill.Darker(0.25));
  face(fl, fr, fill);
}

void Door(cairo_t* cr, const Projection& pj, double x, double z, double w, double h, const Palette& p) {
  const double l = pj.X({x - w / 2, 0, z}), r = pj.X({x + w / 2, 0, z});
  // The arch springs half a width below the top, so `h` includes it: a door 2.2 wide and 2.3 high
  // has straight sides up to 1.2. `h` must be more than half of `w`.
  const double bottom = pj.Y({x, 0, z}), spring = pj.Y({x, h - w / 2, z});
  const double rx = (r - l) / 2, ry = rx * kHeightScale;
  // Leaves the door's shape as the current path, widened by `grow` pixels at the sides and the
  // arch but not at the ground. The wider shape is filled first as the frame; the door painted
  // over its middle leaves just the rim.
  auto arch = [&](double grow) {
    cairo_new_path(cr);
    cairo_move_to(cr, l - grow, bottom);
    cairo_line_to(cr, l - grow, spring);
    cairo_save(cr);
    cairo_translate(cr, (l + r) / 2, spring);
    cairo_scale(cr, rx + grow, ry + grow);
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_restore(cr);
    cairo_line_to(cr, r + grow, bottom);
    cairo_close_path(cr);
  };
  arch(pj.Ppu() * 0.14);
  Paint::FillShaded(cr, p.enemy ? p.metal : p.trim, l, spring - ry, r, bottom, 2);
  arch(0);
  cairo_path_t* path = cairo_copy_path(cr);
  Paint::SetGradient(cr, 0, spring - ry, 0, bottom, p.wood.Darker(0.25), p.wood.Darker(0.45));
  cairo_fill(cr);
  cairo_save(cr);
  cairo_append_path(cr, path);
  cairo_clip(cr);
  cairo_new_path(cr);
  Paint::SetColour(cr, p.wood.Darker(0.6));
  cairo_set_line_width(cr, 1.5);
  // Three plank joints at the quarters. Stopping a pixel early keeps rounding from adding a fourth
  // on the right edge.
  for (double px = l + (r - l) / 4; px < r - 1; px += (r - l) / 4) {
    cairo_move_to(cr, px, spring - ry);
    cairo_line_to(cr, px, bottom);
  }
  cairo_stroke(cr);
  Paint::SetColour(cr, p.metal.Darker(0.2));
  cairo_set_line_width(cr, pj.Ppu() * 0.09);
  for (double t : {0.3, 0.72}) {
    cairo_move_to(cr, l, bottom + (spring - bottom) * t);
    cairo_line_to(cr, r, bottom + (spring - bottom) * t);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_append_path(cr, path);
  Outline(cr, p.wood, 2);
  cairo_path_destroy(path);
}

void Window(cairo_t* cr, const Projection& pj, double x, double y, double z, double w, double h, Rgb glow) {
  const double l = pj.X({x - w / 2, 0, z}), top = pj.Y({x, y + h, z});
  const double pw = w * pj.Ppu(), ph = h * pj.Ppu() * kHeightScale;
  // A corner radius of half the width rounds the ends fully.
  Paint::RoundedRect(cr, l, top, pw, ph, pw / 2);
  Paint::SetGradient(cr, 0, top, 0, top + ph, Rgb::Hex("#1c1a22"), glow.Darker(0.2));
  cairo_fill_preserve(cr);
  Outline(cr, Rgb::Hex("#6a6560"), 1.8);
}

void Banner(cairo_t* cr, const Projection& pj, double x, double top, double z, double w, double h, const Palette& p) {
  const double l = pj.X({x - w / 2, 0, z}), r = pj.X({x + w / 2, 0, z});
  // The notch is measured in pixels and taken off the lower edge, which lifts the middle of the
  // hem and leaves two tails.
  const double t = pj.Y({x, top, z}), b = pj.Y({x, top - h, z}), notch = (r - l) * 0.45;
  cairo_move_to(cr, l, t);
  cairo_line_to(cr, r, t);
  cairo_line_to(cr, r, b);
  cairo_line_to(cr, (l + r) / 2, b - notch);
  cairo_line_to(cr, l, b);
  cairo_close_path(cr);
  cairo_path_t* cloth = cairo_copy_path(cr);
  Paint::FillShaded(cr, p.banner, l, t, r, b);
  cairo_save(cr);
  cairo_append_path(cr, cloth);
  cairo_clip(cr);
  cairo_new_path(cr);
  // A trim border inside the cloth.
  const double inset = (r - l) * 0.12;
  cairo_move_to(cr, l + inset, t);
  cairo_line_to(cr, l + inset, b - inset * 0.3);
  cairo_move_to(cr, r - inset, t);
  cairo_line_to(cr, r - inset, b - inset * 0.3);
  Paint::SetColour(cr, p.enemy ? p.banner.Darker(0.45) : p.trim);
  cairo_set_line_width(cr, std::max(2.0, inset * 0.5));
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_path_destroy(cloth);
  // The emblem: our star, their horned mark.
  const double ex = (l + r) / 2, ey = t + (b - t) * 0.42, er = (r - l) * 0.26;
  if (!p.enemy) {
    for (int i = 0; i < 10; ++i) {
      // Ten points alternate between the full radius and 0.45 of it, starting straight up. The
      // first line_to serves as a move_to, which works only while the path is empty, as the stroke
      // above leaves it.
      const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? er * 0.45 : er;
      cairo_line_to(cr, ex + rr * std::cos(a), ey + rr * std::sin(a));
    }
    cairo_close_path(cr);
  } else {
    cairo_move_to(cr, ex - er, ey - er);
    cairo_curve_to(cr, ex - er * 0.6, ey, ex - er * 0.3, ey + er * 0.2, ex, ey + er);
    cairo_curve_to(cr, ex + er * 0.3, ey + er * 0.2, ex + er * 0.6, ey, ex + er, ey - er);
    cairo_curve_to(cr, ex + er * 0.5, ey - er * 0.2, ex - er * 0.5, ey - er * 0.2, ex - er, ey - er);
    cairo_close_path(cr);
  }
  Paint::FillOutlined(cr, p.emblem, 1.5);
  // The rod it hangs from.
  cairo_move_to(cr, l - 4, t);
  // Stroked twice, wide and dark and then narrow and bright, so that the dark rim reads as an
  // outline.
  cairo_line_to(cr, r + 4, t);
  Paint::SetColour(cr, p.trim.Darker(0.35));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_move_to(cr, l - 4, t);
  cairo_line_to(cr, r + 4, t);
  Paint::SetColour(cr, p.trim);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

void Flag(cairo_t* cr, const Projection& pj, double x, double y, double z, double height, const Palette& p) {
  const double px = pj.X({x, y, z}), base = pj.Y({x, y, z}), top = pj.Y({x, y + height, z});
  cairo_move_to(cr, px, base);
  cairo_line_to(cr, px, top);
  Paint::SetColour(cr, p.wood.Darker(0.5));
  cairo_set_line_width(cr, 4.5);
  cairo_stroke(cr);
  cairo_move_to(cr, px, base);
  cairo_line_to(cr, px, top);
  Paint::SetColour(cr, p.wood.Lighter(0.1));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The cloth's size follows the scale and not the pole's height, so a short pole carries the same
  // flag as a tall one.
  const double fw = pj.Ppu() * 1.3, fh = pj.Ppu() * 0.7, fy = top + 4;
  cairo_move_to(cr, px + 1, fy);
  cairo_curve_to(cr, px + fw * 0.35, fy - fh * 0.25, px + fw * 0.6, fy + fh * 0.2, px + fw, fy + fh * 0.05);
  cairo_line_to(cr, px + fw * 0.82, fy + fh * 0.5);
  cairo_line_to(cr, px + fw, fy + fh * 0.95);
  cairo_curve_to(cr, px + fw * 0.6, fy + fh * 1.1, px + fw * 0.35, fy + fh * 0.7, px + 1, fy + fh);
  cairo_close_path(cr);
  Paint::FillShaded(cr, p.banner, px, fy, px + fw, fy + fh, 2);
  Paint::Ellipse(cr, px, top, 3.5, 3.5);
  Paint::FillOutlined(cr, p.enemy ? p.metal : p.trim, 1.5);
}

void Beam(cairo_t* cr, const Projection& pj, Point3 a, Point3 b, double width, Rgb wood) {
  const double w = width * pj.Ppu();
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  // Three strokes build the plank: a dark one 2 pixels wider on each side, the wood, and a thin
  // highlight moved up towards the light.
  for (int pass = 0; pass < 3; ++pass) {
    cairo_move_to(cr, pj.X(a), pj.Y(a) - (pass == 2 ? w * 0.2 : 0));
    cairo_line_to(cr, pj.X(b), pj.Y(b) - (pass == 2 ? w * 0.2 : 0));
    Paint::SetColour(cr, pass == 0 ? wood.Darker(0.55) : pass == 1 ? wood : wood.Lighter(0.25));
    cairo_set_line_width(cr, pass == 0 ? w + 4 : pass == 1 ? w : w * 0.3);
    cairo_stroke(cr);
  }
  // Sets round caps whatever the caller had before; butt caps are needed only to end the planks
  // square.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
}

void FootShadow(cairo_t* cr, const Projection& pj, double w, double d, double alpha) {
  // The radii are a little over half the footprint, so a rim shows around the base. Draw it before
  // the building, or it darkens the walls.
  Paint::ContactShadow(cr, pj.X({0, 0, 0}), pj.Y({0, 0, 0}), w * 0.58 * pj.Ppu(), d * 0.62 * pj.Ppu() * kDepthScale,
                       alpha);
}

}  // namespace World
