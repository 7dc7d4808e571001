/*
 * Wraps a building's drawing in new drawings for its battle states. Each public function only
 * returns a closure; nothing is painted until that is called with a cairo context and a
 * projection, so what it needs is captured by value. Damaged paints the whole building and uses
 * its silhouette as a mask, while Rubble and UnderConstruction share a helper that keeps just the
 * lower part. BuildSite needs no building at all. Random seeds are constants or come from the
 * footprint and cut height, so a given size starts from the same sequence each time. Within a
 * drawing, far things are painted before near ones.
 */
#include "world/BuildingStates.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "world/Noise.h"

namespace World {
namespace {

using Paint::Rgb;

// The intact drawing as a pattern, for masks and clips.
cairo_pattern_t* Drawn(cairo_t* cr, const Projection& pj, const DrawStanding& intact) {
  // The group sends the drawing to an offscreen surface, so nothing shows until the pattern is
  // painted or used as a mask. The caller owns the returned pattern and must destroy it.
  cairo_push_group(cr);
  intact(cr, pj);
  return cairo_pop_group(cr);
}

// Keeps what lies under a ragged line at screen height `cut` (world height at the front).
void ClipBelowRagged(cairo_t* cr, const Projection& pj, double footW, double cut, std::uint32_t seed) {
  // Leaves the clip active on cr, so the caller must save before and restore after.
  Rng rng(seed);
  const double y = pj.Y({0, cut, 0});
  // The sides lie a full footW from the centre, twice the footprint's half width, and the bottom
  // well below the front, so the ragged top is the edge meant to cut the building.
  const double l = pj.X({-footW, 0, 0}), r = pj.X({footW, 0, 0}), bottom = pj.Y({0, -4, -footW});
  cairo_move_to(cr, l, bottom);
  cairo_line_to(cr, l, y);
  for (double x = l; x < r; x += pj.Ppu() * 0.3) cairo_line_to(cr, x, y + rng.Range(-0.35, 0.35) * pj.Ppu());
  cairo_line_to(cr, r, y);
  cairo_line_to(cr, r, bottom);
  cairo_close_path(cr);
  cairo_clip(cr);
}

// A jagged crack from (x, y), branching once.
void Crack(cairo_t* cr, double x, double y, double length, Rng& rng) {
  // Screen y grows downwards, so a starting angle of 0.6 to 2.5 radians heads down. Each step is a
  // sixth of the length and turns by up to 0.7. Only the path is built here; the caller strokes
  // it.
  double a = rng.Range(0.6, 2.5);
  cairo_move_to(cr, x, y);
  for (double run = 0; run < length; run += length / 6) {
    a += rng.Range(-0.7, 0.7);
    x += std::cos(a) * length / 6;
    y += std::sin(a) * length / 6;
    cairo_line_to(cr, x, y);
  }
}

// x and z are world positions on the ground and size is in world units. Timbers take their colour
// from the palette, so colour matters for stones only.
struct Piece {
  double x, z, size;
  Rgb colour;
  bool timber;
};

// A heap of stones and timbers over the footprint, far pieces first.
void Heap(cairo_t* cr, const Projection& pj, double footW, double footD, const Palette& palette, int count,
          std::uint32_t seed) {
  Rng rng(seed);
  std::vector<Piece> pieces;
  for (int i = 0; i < count; ++i) {
    const double u = rng.Range(-1, 1), v = rng.Range(-1, 1);
    // Throws away points outside the ellipse, so count is the number of tries: about 79 in 100
    // become pieces.
    if (u * u + v * v > 1) continue;
    const double centre = 1 - (u * u + v * v);
    // Pieces grow towards the middle, from about 0.11 at the rim to at most 0.58 at the centre.
    // Braces evaluate left to right, which fixes the order of the random draws.
    pieces.push_back({u * footW * 0.5, v * footD * 0.5, (0.18 + 0.3 * rng.Next()) * (0.6 + 0.6 * centre),
                      palette.stone.Darker(rng.Range(0.2, 0.5)), rng.Next() < 0.06});
  }
  // Larger z is farther away, so sorting downwards lets near pieces cover far ones.
  std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.z > b.z; });
  for (const Piece& p : pieces) {
    // Raises the heap into a cone 0.6 high at the centre and 0 at the rim. A piece of size 0.4 in
    // the middle sits at 0.24 + 0.6 = 0.84.
    const double lift = p.size * 0.6 + 0.6 * std::max(0.0, 1 - std::hypot(p.x / (footW * 0.5), p.z / (footD * 0.5)));
    if (p.timber) {
      Beam(cr, pj, {p.x - p.size * 2, lift, p.z}, {p.x + p.size * 2, lift + p.size * 1.5, p.z - 0.1}, 0.12,
           palette.wood.Darker(0.2));
      continue;
    }
    const double cx = pj.X({p.x, 0, p.z}), cy = pj.Y({p.x, lift, p.z}), r = p.size * pj.Ppu();
    cairo_move_to(cr, cx - r, cy + r * 0.4);
    cairo_line_to(cr, cx - r * 0.6, cy - r * 0.6);
    cairo_line_to(cr, cx + r * 0.5, cy - r * 0.7);
    cairo_line_to(cr, cx + r, cy + r * 0.1);
    cairo_line_to(cr, cx + r * 0.5, cy + r * 0.6);
    cairo_close_path(cr);
    Paint::FillShaded(cr, p.colour, cx - r, cy - r, cx + r, cy + r, 2);
  }
}

// The intact drawing kept below `cut` over a contact shadow, optionally scorched.
void Stump(cairo_t* cr, const Projection& pj, const DrawStanding& intact, double footW, double footD, double cut,
           bool scorched) {
  // The shadow goes down first so that the walls cover it.
  Paint::ContactShadow(cr, pj.X({0, 0, 0}), pj.Y({0, 0, 0}), footW * 0.55 * pj.Ppu(),
                       footD * 0.6 * pj.Ppu() * kDepthScale, 0.35);
  cairo_pattern_t* body = Drawn(cr, pj, intact);
  cairo_save(cr);
  // The cut height is part of the seed, so one building breaks along different lines in its two
  // states: a width of 4 gives 36 at cut 0.8 and 45 at cut 1.7.
  ClipBelowRagged(cr, pj, footW, cut, static_cast<std::uint32_t>(footW * 7 + cut * 10));
  cairo_set_source(cr, body);
  cairo_paint(cr);
  if (scorched) {
    cairo_set_source_rgba(cr, 0.12, 0.09, 0.08, 0.45);
    // Masking with the building darkens its own pixels only; a plain paint would also tint the
    // empty space within the clip.
    cairo_mask(cr, body);
  }
  cairo_restore(cr);
  cairo_pattern_destroy(body);
}

}  // namespace

// One rendering of the building serves twice, first as the picture and then as the mask for the
// marks, so it is destroyed only after the mask.
DrawStanding Damaged(DrawStanding intact, double footW) {
  return [intact, footW](cairo_t* cr, const Projection& pj) {
    cairo_pattern_t* body = Drawn(cr, pj, intact);
    cairo_set_source(cr, body);
    cairo_paint(cr);
    Rng rng(static_cast<std::uint32_t>(footW * 100));
    // Soot and cracks only where the building is.
    cairo_push_group(cr);
    // Grows with the width but never falls below 4: a width of 3 gives 3 and is raised to 4, a
    // width of 5 gives 6.
    const int marks = std::max(4, static_cast<int>(footW * 1.2));
    for (int i = 0; i < marks; ++i) {
      const double x = pj.X({rng.Range(-footW * 0.45, footW * 0.45), 0, 0});
      const double y = pj.Y({0, rng.Range(0.6, 3.8), 0});
      const double r = pj.Ppu() * rng.Range(0.5, 1.1);
      cairo_pattern_t* soot = cairo_pattern_create_radial(x, y, 0, x, y, r);
      cairo_pattern_add_color_stop_rgba(soot, 0, 0.08, 0.06, 0.05, 0.55);
      cairo_pattern_add_color_stop_rgba(soot, 1, 0.08, 0.06, 0.05, 0);
      cairo_set_source(cr, soot);
      cairo_arc(cr, x, y, r, 0, 2 * M_PI);
      cairo_fill(cr);
      cairo_pattern_destroy(soot);
      Crack(cr, x, y - r * 0.3, pj.Ppu() * rng.Range(0.8, 1.6), rng);
      cairo_set_source_rgba(cr, 0.1, 0.08, 0.08, 0.9);
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
    }
    // The marks become the source and the building's alpha the mask, so soot that spills past the
    // walls vanishes.
    cairo_pop_group_to_source(cr);
    cairo_mask(cr, body);
    cairo_pattern_destroy(body);
    // Stones fallen at the front.
    for (int i = 0; i < marks; ++i) {
      // These stones are painted after the mask, so they can lie on the ground outside the
      // silhouette.
      const double x = pj.X({rng.Range(-footW * 0.5, footW * 0.5), 0, 0}), y = pj.Y({0, 0, rng.Range(-1.9, -1.2)});
      const double r = pj.Ppu() * rng.Range(0.1, 0.2);
      Paint::Ellipse(cr, x, y, r, r * 0.7);
      Paint::FillShaded(cr, Rgb::Hex("#8a8580"), x - r, y - r, x + r, y + r, 1.5);
    }
  };
}

// The heap is painted over the scorched stump. A 4 by 3 footprint makes 26 + 20 = 46 tries at a
// piece.
DrawStanding Rubble(DrawStanding intact, double footW, double footD, const Palette& palette) {
  return [intact, footW, footD, palette](cairo_t* cr, const Projection& pj) {
    Stump(cr, pj, intact, footW, footD, 0.8, true);
    Heap(cr, pj, footW, footD, palette, static_cast<int>(footW * footD * 2.2) + 20,
         static_cast<std::uint32_t>(footW * 13 + footD));
  };
}

DrawStanding UnderConstruction(DrawStanding intact, double footW, double footD) {
  return [intact, footW, footD](cairo_t* cr, const Projection& pj) {
    const Palette& p = OurPalette();
    // The front poles stand 0.25 outside the footprint and the back ones 0.2 inside it.
    const double x0 = -footW / 2 + 0.25, x1 = footW / 2 - 0.25, zf = -footD / 2 - 0.25, zb = footD / 2 - 0.2;
    const double top = 2.3;
    const Rgb pole = Rgb::Hex("#b98b55");
    // Aims at bays about 1.4 wide, with at least two. A width of 6 leaves 5.5 between the end
    // poles, giving 4 bays of 1.375 and 5 poles.
    const int bays = std::max(2, static_cast<int>(std::round((x1 - x0) / 1.4)));
    auto poles = [&](double z, double height) {
      for (int i = 0; i <= bays; ++i) {
        const double x = x0 + (x1 - x0) * i / bays;
        Beam(cr, pj, {x, 0, z}, {x, height, z}, 0.09, pole);
      }
    };
    // The far poles stand lower: seen from above they would tower over the site.
    poles(zb, top * 0.55);
    Beam(cr, pj, {x0 - 0.2, top * 0.5, zb}, {x1 + 0.2, top * 0.5, zb}, 0.1, pole.Darker(0.1));
    // Painted between the far and the near poles so that the walls stand inside the scaffold. The
    // ragged edge reaches at most 1.7 + 0.35 = 2.05, below the 2.3 of the front poles.
    Stump(cr, pj, intact, footW, footD, 1.7, false);
    poles(zf, top);
    for (double y : {1.0, 2.1}) {
      Beam(cr, pj, {x0 - 0.2, y, zf}, {x1 + 0.2, y, zf}, 0.12, p.wood.Lighter(0.15));
      for (int i = 0; i < bays; ++i) {
        const double a = x0 + (x1 - x0) * i / bays, b = x0 + (x1 - x0) * (i + 1) / bays;
        // int(y) is 1 for the lower level and 2 for the upper, so braces fill odd bays below and
        // even bays above, in a staggered pattern.
        if (i % 2 == int(y) % 2) Beam(cr, pj, {a, y - 1.0, zf}, {b, y, zf}, 0.06, pole.Darker(0.15));
      }
    }
    // Stock waiting by the site.
    for (int i = 0; i < 4; ++i)
      Beam(cr, pj, {x1 - 1.6, 0.1 + i * 0.15, zf - 0.5 - i * 0.02}, {x1 + 0.1, 0.1 + i * 0.15, zf - 0.45}, 0.14,
           p.wood);
    Box(cr, pj, x0 + 0.1, x0 + 0.9, 0, 0.45, zf - 0.8, zf - 0.2, p.stone.Darker(0.2));
    Box(cr, pj, x0 + 0.25, x0 + 0.75, 0.45, 0.8, zf - 0.7, zf - 0.3, p.stone.Darker(0.2));
  };
}

DrawStanding BuildSite(double footW, double footD) {
  return [footW, footD](cairo_t* cr, const Projection& pj) {
    const Palette& p = OurPalette();
    const double hw = footW / 2, hd = footD / 2;
    // Levelled earth with soft edges.
    cairo_save(cr);
    cairo_translate(cr, pj.X({0, 0, 0}), pj.Y({0, 0, 0}));
    // Flattens the ground by the depth scale, so the earth and its specks can be drawn as if seen
    // from straight above.
    cairo_scale(cr, 1, kDepthScale);
    const double r = hw * pj.Ppu();
    // The gradient reaches zero alpha at r * 1.05, and cairo extends that last stop outwards, so
    // the rectangle's corners stay clear.
    cairo_pattern_t* earth = cairo_pattern_create_radial(0, 0, r * 0.2, 0, 0, r * 1.05);
    const Rgb dirt = Rgb::Hex("#9a7b52");
    cairo_pattern_add_color_stop_rgba(earth, 0, dirt.r, dirt.g, dirt.b, 0.95);
    cairo_pattern_add_color_stop_rgba(earth, 0.75, dirt.r, dirt.g, dirt.b, 0.9);
    cairo_pattern_add_color_stop_rgba(earth, 1, dirt.r, dirt.g, dirt.b, 0);
    cairo_set_source(cr, earth);
    Paint::RoundedRect(cr, -r * 1.05, -r * 1.05, r * 2.1, r * 2.1, r * 0.5);
    cairo_fill(cr);
    cairo_pattern_destroy(earth);
    Rng rng(77);
    for (int i = 0; i < 120; ++i) {
      const double x = rng.Range(-r, r), y = rng.Range(-r, r), s = rng.Range(1, 3);
      Paint::Ellipse(cr, x, y, s, s * 0.8);
      Paint::SetColour(cr, (rng.Next() < 0.5 ? dirt.Darker(0.3) : dirt.Lighter(0.25)).WithAlpha(0.7));
      cairo_fill(cr);
    }
    // Must come before the pegs: Beam applies the projection itself, and the shift and flattening
    // would otherwise be added on top.
    cairo_restore(cr);
    // Pegs and a rope around the plot, the far ones first.
    const Point3 corners[] = {{-hw, 0, hd}, {hw, 0, hd}, {hw, 0, -hd}, {-hw, 0, -hd}};
    auto peg = [&](const Point3& c) { Beam(cr, pj, c, {c.x, 0.55, c.z}, 0.09, p.wood.Lighter(0.2)); };
    peg(corners[0]);
    peg(corners[1]);
    // With no current point, the first cairo_line_to acts as a move, so the rope does not start
    // from a leftover path.
    cairo_new_path(cr);
    for (const Point3& c : corners) cairo_line_to(cr, pj.X(c), pj.Y({c.x, 0.45, c.z}));
    cairo_close_path(cr);
    Paint::SetColour(cr, Rgb::Hex("#efe1b8"));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    peg(corners[2]);
    peg(corners[3]);
    Flag(cr, pj, -hw, 0, -hd, 2.4, p);
  };
}

}  // namespace World
