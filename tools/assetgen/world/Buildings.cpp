/*
 * Paints the bases, the player's constructions and the enemy camp with cairo, then hands each to
 * the asset sink in its several states. The painters work broadly from back to front, since cairo
 * keeps no depth: a smaller z is nearer the viewer, and a change in call order changes what hides
 * what. Parts are placed in world units through the Projection, while details such as the shield,
 * gear and fire are worked out in pixels from Ppu(). GenerateBuildings walks the BuildingKinds
 * table and wraps the same painter for the damaged, rubble and half-built pictures, so an edit to
 * a painter reaches those too.
 */
#include "world/Buildings.h"

#include <cmath>

#include "world/BuildingStates.h"
#include "world/Solids.h"

namespace World {
namespace {

using Paint::Rgb;

const Rgb kPlaster = Rgb::Hex("#eee2c6");
const Rgb kStraw = Rgb::Hex("#d9b45a");
// Shared by the player's windows, the workshop door and chimney and the campfire, so a change here
// shifts the light on several buildings.
const Rgb kWarmGlow = Rgb::Hex("#ffb347");

// Plaster between dark timbers on a front face z.
void TimberFront(cairo_t* cr, const Projection& pj, double x0, double x1, double y0, double y1, double z,
                 const Palette& p) {
  // The panel is only 0.01 deep and must come before the beams, which lie on top of it.
  Box(cr, pj, x0, x1, y0, y1, z, z + 0.01, kPlaster, false);
  const Rgb beam = p.wood.Darker(0.2);
  Beam(cr, pj, {x0, y0 + 0.08, z}, {x1, y0 + 0.08, z}, 0.14, beam);
  Beam(cr, pj, {x0, y1 - 0.08, z}, {x1, y1 - 0.08, z}, 0.14, beam);
  // The step splits the span between the outer posts into four, giving five posts: a front from
  // -2.45 to 2.45 steps by 1.185 and lands on -2.37, -1.185, 0, 1.185 and 2.37. The last falls
  // 0.08 short of x1, so rounding in the sum can't drop it. The front must be wider than 0.16, or
  // the step isn't positive and the loop doesn't end.
  for (double x = x0 + 0.08; x <= x1; x += (x1 - x0 - 0.16) / 4) Beam(cr, pj, {x, y0, z}, {x, y1, z}, 0.13, beam);
}

void Barracks(cairo_t* cr, const Projection& pj) {
  const Palette& p = OurPalette();
  FootShadow(cr, pj, 6, 6);
  Box(cr, pj, -2.7, 2.7, 0, 0.6, -2.3, 2.2, p.stone);
  Box(cr, pj, -2.45, 2.45, 0.6, 2.3, -2.0, 1.6, kPlaster, false);
  TimberFront(cr, pj, -2.45, 2.45, 0.6, 2.3, -2.0, p);
  // The two braces mirror each other about x = 0. The windows at x = -1.6 and 1.6 are painted
  // later and cover the stretch of brace behind them.
  Beam(cr, pj, {-2.45, 0.6, -2.0}, {-1.0, 2.3, -2.0}, 0.12, p.wood.Darker(0.2));
  Beam(cr, pj, {2.45, 0.6, -2.0}, {1.0, 2.3, -2.0}, 0.12, p.wood.Darker(0.2));
  GableEnd(cr, pj, -2.45, 2.45, -2.0, 2.3, 1.4, kPlaster);
  GableRoof(cr, pj, -2.45, 2.45, -2.0, 1.6, 2.3, 1.4, p.roof);
  // Doors and windows are set 0.02 in front of the wall face at -2.0 and follow it, so the wall
  // doesn't paint over them.
  Door(cr, pj, 0, -2.02, 1.2, 1.9, p);
  Window(cr, pj, -1.6, 1.1, -2.02, 0.45, 0.8, kWarmGlow);
  Window(cr, pj, 1.6, 1.1, -2.02, 0.45, 0.8, kWarmGlow);
  // A round shield with crossed swords over the door.
  const double sx = pj.X({0, 0, -2.0}), sy = pj.Y({0, 2.95, -2.0}), sr = 0.42 * pj.Ppu();
  // The centre at y = 2.95 lies within the gable, which starts at 2.3 and rises 1.4. The radius is
  // in pixels and equal both ways, so the shield stays round whatever the projection does to
  // heights.
  Paint::Ellipse(cr, sx, sy, sr, sr);
  Paint::FillShaded(cr, p.banner, sx - sr, sy - sr, sx + sr, sy + sr);
  // Each sword is stroked twice, 6 wide in dark metal and then 3 wide in light, which leaves a
  // dark edge of 1.5 on both sides. The line has to be traced again because cairo_stroke clears
  // the path.
  for (int side : {-1, 1}) {
    cairo_move_to(cr, sx - side * sr * 1.2, sy + sr * 1.1);
    cairo_line_to(cr, sx + side * sr * 1.0, sy - sr * 1.1);
    Paint::SetColour(cr, p.metal.Darker(0.5));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_move_to(cr, sx - side * sr * 1.2, sy + sr * 1.1);
    cairo_line_to(cr, sx + side * sr * 1.0, sy - sr * 1.1);
    Paint::SetColour(cr, p.metal.Lighter(0.4));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  // The boss is painted after the swords to cover the point where they cross.
  Paint::Ellipse(cr, sx, sy, sr * 0.35, sr * 0.35);
  Paint::FillOutlined(cr, p.trim, 1.5);
  Banner(cr, pj, -2.45, 2.2, -2.25, 0.6, 1.5, p);
  Banner(cr, pj, 2.45, 2.2, -2.25, 0.6, 1.5, p);
  // A rack of spears by the door.
  for (int i = 0; i < 4; ++i) {
    // Shafts stand at x = 1.0, 1.22, 1.44 and 1.66 and lean 0.1 to the right. The head is centred
    // near that leaning top and starts at 1.85, just under the shaft's end at 1.9, so no gap
    // shows.
    const double x = 1.0 + i * 0.22;
    Beam(cr, pj, {x, 0, -2.6}, {x + 0.1, 1.9, -2.5}, 0.07, p.wood);
    pj.Polygon(cr, {{x + 0.06, 1.85, -2.5}, {x + 0.16, 1.85, -2.5}, {x + 0.12, 2.2, -2.5}});
    Paint::FillOutlined(cr, p.metal.Lighter(0.3), 1.2);
  }
  // The rail comes after the spears so that it crosses in front of them.
  Beam(cr, pj, {0.85, 0.9, -2.6}, {1.85, 0.9, -2.6}, 0.1, p.wood.Darker(0.2));
}

void Target(cairo_t* cr, const Projection& pj, double x, double z, double r) {
  const Palette& p = OurPalette();
  // Both legs meet at x behind the face, at z + 0.25, and go first so that the disc hides most of
  // them.
  Beam(cr, pj, {x - r * 0.7, 0, z + 0.2}, {x, r * 2.1, z + 0.25}, 0.08, p.wood);
  Beam(cr, pj, {x + r * 0.7, 0, z + 0.2}, {x, r * 2.1, z + 0.25}, 0.08, p.wood);
  const double cx = pj.X({x, 0, z}), cy = pj.Y({x, r * 1.35, z}), pr = r * pj.Ppu();
  const Rgb rings[] = {kStraw, Rgb::Hex("#f4efe2"), Rgb::Hex("#c8302c"), Rgb::Hex("#f4efe2"), Rgb::Hex("#c8302c")};
  for (int i = 0; i < 5; ++i) {
    // Radii shrink from the full size to 0.81, 0.62, 0.43 and 0.24 of it. Going from large to
    // small lets each disc leave only a ring of the one before.
    const double rr = pr * (1 - i * 0.19);
    Paint::Ellipse(cr, cx, cy, rr, rr * 0.95);
    if (i == 0)
      Paint::FillShaded(cr, rings[i], cx - rr, cy - rr, cx + rr, cy + rr, 2.5);
    else
      Paint::FillOutlined(cr, rings[i], 0);
  }
  // An arrow stuck in it.
  cairo_move_to(cr, cx + pr * 0.15, cy - pr * 0.1);
  cairo_line_to(cr, cx + pr * 0.9, cy - pr * 0.55);
  Paint::SetColour(cr, p.wood.Darker(0.3));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

void Archery(cairo_t* cr, const Projection& pj) {
  const Palette& p = OurPalette();
  FootShadow(cr, pj, 6, 6);
  // The lodge behind, then the lookout tower, then the range in front.
  Box(cr, pj, -0.2, 2.7, 0, 0.45, -0.9, 2.4, p.stone);
  Box(cr, pj, 0.0, 2.5, 0.45, 1.9, -0.7, 2.2, p.wood, false);
  TimberFront(cr, pj, 0.0, 2.5, 0.45, 1.9, -0.7, p);
  GableEnd(cr, pj, 0.0, 2.5, -0.7, 1.9, 1.2, p.wood.Lighter(0.2));
  GableRoof(cr, pj, 0.0, 2.5, -0.7, 2.2, 1.9, 1.2, p.roof);
  Window(cr, pj, 1.25, 0.75, -0.72, 0.5, 0.8, kWarmGlow);
  Tower(cr, pj, -1.4, 0.9, 1.15, 0, 3.5, p.stone);
  // The tower's centre is at z = 0.9 and its radius is 1.15, so its nearest point is at -0.25,
  // where both windows sit. Move them along with the tower.
  Window(cr, pj, -1.4, 1.9, -0.25, 0.22, 0.7, kWarmGlow);
  Window(cr, pj, -1.4, 0.5, -0.25, 0.22, 0.6, kWarmGlow);
  ConeRoof(cr, pj, -1.4, 0.9, 1.15, 3.5, 1.7, p.roof, p.trim);
  // The flag starts at the roof's tip: 3.5 for the tower top plus the rise of 1.7 gives 5.2.
  Flag(cr, pj, -1.4, 5.2, 0.9, 0.9, p);
  Banner(cr, pj, -0.55, 3.1, -0.3, 0.5, 1.3, p);
  Target(cr, pj, -2.0, -2.3, 0.55);
  Target(cr, pj, 0.6, -2.6, 0.5);
  // A barrel of arrows.
  Tower(cr, pj, 2.1, -2.0, 0.35, 0, 0.7, p.wood);
  for (int i = 0; i < 5; ++i) {
    // The feet run from 1.88 to 2.32, inside the barrel's 1.75 to 2.45, and start at its rim at
    // 0.7. The lean grows from -0.05 to 0.07, which fans the shafts out.
    const double x = 1.88 + i * 0.11;
    Beam(cr, pj, {x, 0.7, -2.0}, {x - 0.05 + i * 0.03, 1.25, -2.0}, 0.035, Rgb::Hex("#e8dcc0"));
  }
}

// Takes its centre and radius in pixels, unlike the painters that go through the Projection.
// Sixteen arcs of a sixteenth turn alternate between r and 0.78 r, making eight teeth. cairo_arc
// joins the current point to the start of the next arc with a straight line, and those lines are
// the flanks of the teeth; for the same reason the path must be empty on entry. The hub is a dark
// disc painted on top, not a hole.
void Gear(cairo_t* cr, double cx, double cy, double r, Rgb fill) {
  for (int i = 0; i < 16; ++i) {
    const double a0 = i * M_PI / 8, rr = i % 2 ? r * 0.78 : r;
    cairo_arc(cr, cx, cy, rr, a0, a0 + M_PI / 8);
  }
  cairo_close_path(cr);
  Paint::FillShaded(cr, fill, cx - r, cy - r, cx + r, cy + r, 2);
  Paint::Ellipse(cr, cx, cy, r * 0.3, r * 0.3);
  Paint::FillOutlined(cr, fill.Darker(0.5), 1.5);
}

void Workshop(cairo_t* cr, const Projection& pj) {
  const Palette& p = OurPalette();
  FootShadow(cr, pj, 6, 6);
  // A crane behind the shed, the shed, then the treadwheel and the stock in front.
  Beam(cr, pj, {1.2, 0, 1.6}, {1.9, 4.6, 0.8}, 0.16, p.wood);
  Beam(cr, pj, {2.8, 0, 1.6}, {1.9, 4.6, 0.8}, 0.16, p.wood);
  Beam(cr, pj, {1.9, 4.6, 0.8}, {3.3, 4.0, -0.2}, 0.14, p.wood);
  // The rope uses one x for both ends, so it hangs straight. It stops at y = 1.8, a little above
  // the stone block, whose top is at 1.7 and whose middle is also x = 3.2, z = -0.2.
  const double hx = pj.X({3.2, 0, -0.2}), top = pj.Y({3.2, 4.0, -0.2}), hook = pj.Y({3.2, 1.8, -0.2});
  cairo_move_to(cr, hx, top);
  cairo_line_to(cr, hx, hook);
  Paint::SetColour(cr, Rgb::Hex("#4b3a2a"));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  Box(cr, pj, 2.9, 3.5, 1.1, 1.7, -0.45, 0.05, Rgb::Hex("#8e8a84"));
  Box(cr, pj, -2.8, 1.4, 0, 0.4, -2.0, 2.3, p.stone);
  Box(cr, pj, -2.6, 1.2, 0.4, 2.1, -1.8, 2.1, p.wood, false);
  TimberFront(cr, pj, -2.6, 1.2, 0.4, 2.1, -1.8, p);
  // The chimney at the back.
  Box(cr, pj, -2.2, -1.5, 2.0, 4.0, 1.0, 1.6, p.stone);
  // This is the middle of the chimney's mouth, x between -2.2 and -1.5 and z between 1.0 and 1.6.
  // The roof is painted afterwards and hides the chimney's lower part.
  const double cx = pj.X({-1.85, 0, 1.3}), cy = pj.Y({-1.85, 4.0, 1.3});
  Paint::Glow(cr, cx, cy, 14, kWarmGlow.WithAlpha(0.8));
  GableEnd(cr, pj, -2.6, 1.2, -1.8, 2.1, 1.4, p.wood.Lighter(0.15));
  GableRoof(cr, pj, -2.6, 1.2, -1.8, 2.1, 2.1, 1.4, Rgb::Hex("#3d5f8f"));
  // A wide open door with a glow and a gear over it.
  pj.Polygon(cr, {{-1.7, 0.4, -1.82}, {0.3, 0.4, -1.82}, {0.3, 1.8, -1.82}, {-1.7, 1.8, -1.82}});
  Paint::SetGradient(cr, 0, pj.Y({0, 1.8, -1.8}), 0, pj.Y({0, 0.4, -1.8}), Rgb::Hex("#1d1712"), kWarmGlow.Darker(0.35));
  // Preserving the path lets the same door outline be stroked below without tracing it again.
  cairo_fill_preserve(cr);
  Paint::SetColour(cr, p.wood.Darker(0.6));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  Gear(cr, pj.X({-0.7, 0, -1.8}), pj.Y({-0.7, 2.75, -1.8}), 0.42 * pj.Ppu(), p.trim);
  // The treadwheel.
  const double wx = pj.X({2.3, 0, -1.2}), wy = pj.Y({2.3, 1.2, -1.2}), wr = 1.05 * pj.Ppu();
  Beam(cr, pj, {1.7, 0, -1.0}, {2.3, 1.2, -1.1}, 0.12, p.wood.Darker(0.2));
  Beam(cr, pj, {2.9, 0, -1.0}, {2.3, 1.2, -1.1}, 0.12, p.wood.Darker(0.2));
  Paint::Ellipse(cr, wx, wy, wr, wr);
  Paint::Ellipse(cr, wx, wy, wr * 0.8, wr * 0.8);
  // Under the even-odd rule the area inside both ellipses counts as outside, so only the rim
  // between 0.8 and 1.0 of the radius is filled. The rule stays set on the context, hence the
  // switch back to winding for later fills.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  Paint::FillShaded(cr, p.wood, wx - wr, wy - wr, wx + wr, wy + wr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  for (int i = 0; i < 4; ++i) {
    // Four full diameters, 45 degrees apart, make eight spokes. They reach 0.82 of the radius,
    // slightly past the rim's inner edge at 0.8, so they join it without a gap. All go into one
    // path and are stroked together.
    const double a = i * M_PI / 4 + 0.2;
    cairo_move_to(cr, wx - std::cos(a) * wr * 0.82, wy - std::sin(a) * wr * 0.82);
    cairo_line_to(cr, wx + std::cos(a) * wr * 0.82, wy + std::sin(a) * wr * 0.82);
  }
  Paint::SetColour(cr, p.wood.Darker(0.4));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  Paint::Ellipse(cr, wx, wy, 5, 5);
  Paint::FillOutlined(cr, p.metal, 1.5);
  // Timber and stone shot ready for the catapults.
  for (int i = 0; i < 3; ++i)
    Beam(cr, pj, {-2.7, 0.15 + i * 0.17, -2.4 + i * 0.05}, {-0.9, 0.15 + i * 0.17, -2.5}, 0.16, p.wood);
  // The first entry fixes the type as a tuple of doubles and the bare braces convert to it. Each
  // ball's centre is raised by its own radius, so that it rests on the ground.
  for (auto [x, z, r] : {std::tuple{0.25, -2.5, 0.32}, {0.75, -2.55, 0.3}, {0.5, -2.25, 0.3}}) {
    const double bx = pj.X({x, 0, z}), by = pj.Y({x, r, z}), br = r * pj.Ppu();
    Paint::Ellipse(cr, bx, by, br, br * 0.9);
    Paint::FillShaded(cr, Rgb::Hex("#8d8a86"), bx - br, by - br, bx + br, by + br);
  }
}

// A tent: short fabric walls under a tall striped cone.
void Tent(cairo_t* cr, const Projection& pj, double x, double z, double r, double wall, double rise, const Palette& p) {
  Tower(cr, pj, x, z, r, 0, wall, p.banner.Darker(0.15));
  ConeRoof(cr, pj, x, z, r, wall, rise, p.banner, p.metal);
  // The door flap.
  const double dx = pj.X({x, 0, z - r}), dy = pj.Y({x, 0, z - r}), dh = (wall + rise * 0.35) * pj.Ppu() * kHeightScale;
  // The flap stands at the tent's nearest point, z - r. Its height is a length and not a projected
  // point, so it needs kHeightScale as well as Ppu(): walls of 0.9 and a rise of 2.4 give 0.9 +
  // 0.84 = 1.74 world units.
  cairo_move_to(cr, dx - r * 0.3 * pj.Ppu(), dy);
  cairo_line_to(cr, dx, dy - dh);
  cairo_line_to(cr, dx + r * 0.3 * pj.Ppu(), dy);
  cairo_close_path(cr);
  Paint::FillOutlined(cr, Rgb::Hex("#1e1412"), 2);
}

void Stake(cairo_t* cr, const Projection& pj, double x, double z, double h, const Palette& p) {
  const Point3 base{x, 0, z};
  const double bx = pj.X(base), by = pj.Y(base), w = 0.13 * pj.Ppu(), top = pj.Y({x, h, z});
  cairo_move_to(cr, bx - w, by);
  // The shoulders sit 1.5 half-widths below the tip. That is a pixel distance, so the point keeps
  // its shape whatever the stake's height h.
  cairo_line_to(cr, bx - w, top + w * 1.5);
  cairo_line_to(cr, bx, top);
  cairo_line_to(cr, bx + w, top + w * 1.5);
  cairo_line_to(cr, bx + w, by);
  cairo_close_path(cr);
  // Both ends of the shading have the same y, so it runs across the stake from left to right.
  Paint::FillShaded(cr, p.wood.Lighter(0.1), bx - w, 0, bx + w, 0, 2);
}

void Campfire(cairo_t* cr, const Projection& pj, double x, double z) {
  const double cx = pj.X({x, 0, z}), cy = pj.Y({x, 0, z}), s = pj.Ppu();
  // The halo goes down first, so that the stones and flames stay crisp on top of it.
  Paint::Glow(cr, cx, cy - s * 0.2, s * 1.1, kWarmGlow.WithAlpha(0.45));
  for (int i = 0; i < 7; ++i) {
    // Seven stones are spaced evenly on a ring 0.4 wide and 0.3 high, flattened to look as if it
    // lies on the ground. They share one shading box around the whole fire, not one each.
    const double a = i * 2 * M_PI / 7;
    Paint::Ellipse(cr, cx + std::cos(a) * s * 0.4, cy + std::sin(a) * s * 0.3, s * 0.13, s * 0.1);
    Paint::FillShaded(cr, Rgb::Hex("#6f6a66"), cx - s, cy - s, cx + s, cy + s, 1.5);
  }
  cairo_move_to(cr, cx - s * 0.3, cy);
  cairo_curve_to(cr, cx - s * 0.35, cy - s * 0.4, cx - s * 0.1, cy - s * 0.5, cx, cy - s * 0.9);
  cairo_curve_to(cr, cx + s * 0.15, cy - s * 0.5, cx + s * 0.35, cy - s * 0.4, cx + s * 0.3, cy);
  cairo_close_path(cr);
  Paint::FillShaded(cr, Rgb::Hex("#ff8a2a"), cx - s * 0.3, cy - s, cx + s * 0.3, cy, 1.5);
  // The bright core is painted over the outer flame and stays inside it, with its tip at 0.55
  // against 0.9.
  cairo_move_to(cr, cx - s * 0.14, cy);
  cairo_curve_to(cr, cx - s * 0.15, cy - s * 0.25, cx, cy - s * 0.3, cx + s * 0.02, cy - s * 0.55);
  cairo_curve_to(cr, cx + s * 0.1, cy - s * 0.3, cx + s * 0.16, cy - s * 0.2, cx + s * 0.14, cy);
  cairo_close_path(cr);
  Paint::FillOutlined(cr, Rgb::Hex("#ffe27a"), 0);
}

void Totem(cairo_t* cr, const Projection& pj, double x, double z, const Palette& p) {
  Box(cr, pj, x - 0.2, x + 0.2, 0, 2.6, z - 0.2, z + 0.2, p.wood, false);
  const double hx = pj.X({x, 0, z - 0.2}), hy = pj.Y({x, 2.2, z - 0.2}), s = pj.Ppu();
  // Horns and a painted face.
  for (int side : {-1, 1}) {
    // Only the x offsets are multiplied by side, so the second horn mirrors the first about hx.
    cairo_move_to(cr, hx + side * s * 0.15, hy - s * 0.1);
    cairo_curve_to(cr, hx + side * s * 0.7, hy - s * 0.1, hx + side * s * 0.8, hy - s * 0.6, hx + side * s * 0.6,
                   hy - s * 0.95);
    cairo_curve_to(cr, hx + side * s * 0.55, hy - s * 0.5, hx + side * s * 0.4, hy - s * 0.35, hx + side * s * 0.15,
                   hy - s * 0.35);
    cairo_close_path(cr);
    Paint::FillShaded(cr, Rgb::Hex("#e6dcc4"), hx - s, hy - s, hx + s, hy, 2);
  }
  // A rectangle is placed by its left edge, so offsets of -0.12 and 0.04 with a width of 0.08 put
  // the eyes evenly on either side of hx.
  cairo_rectangle(cr, hx - s * 0.12, hy + s * 0.05, s * 0.08, s * 0.08);
  cairo_rectangle(cr, hx + s * 0.04, hy + s * 0.05, s * 0.08, s * 0.08);
  Paint::SetColour(cr, p.banner.Lighter(0.2));
  cairo_fill(cr);
}

void EnemyCamp(cairo_t* cr, const Projection& pj) {
  const Palette& p = EnemyPalette();
  FootShadow(cr, pj, 6, 6);
  // The back row goes first. The limit of 2.81 leaves room for rounding, so the stake at x = 2.8
  // isn't lost. A sine of the position varies the heights between 1.3 and 1.7 without a random
  // generator, so they are the same on each call.
  for (double x = -2.8; x <= 2.81; x += 0.4) Stake(cr, pj, x, 2.6, 1.5 + 0.2 * std::sin(x * 7), p);
  // The side rows run from far to near, so that nearer stakes overlap those behind. The front is
  // left open to show the camp.
  for (double z = 2.2; z >= -1.4; z -= 0.45) {
    Stake(cr, pj, -2.8, z, 1.4 + 0.15 * std::sin(z * 5), p);
    Stake(cr, pj, 2.8, z, 1.4 + 0.15 * std::cos(z * 5), p);
  }
  Tent(cr, pj, -0.6, 1.0, 1.5, 0.9, 2.4, p);
  Flag(cr, pj, -0.6, 4.4, 1.0, 1.0, p);
  Tent(cr, pj, 1.7, 0.2, 0.9, 0.6, 1.6, p);
  Totem(cr, pj, -2.1, -0.9, p);
  Campfire(cr, pj, 0.6, -1.8);
  // A rack of crude blades.
  for (int i = 0; i < 3; ++i) {
    const double x = 1.8 + i * 0.35;
    Beam(cr, pj, {x, 0, -2.3}, {x + 0.05, 1.3, -2.3}, 0.08, p.wood.Lighter(0.2));
    pj.Polygon(cr, {{x - 0.1, 1.1, -2.3}, {x + 0.25, 1.3, -2.3}, {x + 0.2, 1.7, -2.3}, {x - 0.05, 1.5, -2.3}});
    // The shading needs pixel bounds, so the blade's extreme corners are projected again here;
    // change them together with the polygon above.
    Paint::FillShaded(cr, p.metal, pj.X({x - 0.1, 0, 0}), pj.Y({0, 1.7, -2.3}), pj.X({x + 0.25, 0, 0}),
                      pj.Y({0, 1.1, -2.3}), 1.5);
  }
  Beam(cr, pj, {1.6, 0.8, -2.3}, {2.7, 0.8, -2.3}, 0.09, p.wood);
}

void OurBase(cairo_t* cr, const Projection& pj) {
  const Palette& p = OurPalette();
  // The towers stand wider than the footprint of 6: their outer edges reach 2.75 + 1.05 = 3.8 from
  // the middle, which is why the shadow is 7.6 wide.
  FootShadow(cr, pj, 7.6, 6.4, 0.45);
  Box(cr, pj, -2.5, 2.5, 0, 3.4, -1.5, 2.5, p.stone);
  Battlements(cr, pj, -2.5, 2.5, 3.4, -1.5, 2.5, p.stone);
  Tower(cr, pj, 0, 0.9, 1.15, 3.4, 5.4, p.stone);
  Window(cr, pj, 0, 4.1, -0.22, 0.3, 0.8, kWarmGlow);
  ConeRoof(cr, pj, 0, 0.9, 1.15, 5.4, 2.0, p.roof, p.trim);
  Flag(cr, pj, 0, 7.4, 0.9, 1.1, p);
  Banner(cr, pj, -1.75, 3.1, -1.52, 0.7, 1.9, p);
  Banner(cr, pj, 1.75, 3.1, -1.52, 0.7, 1.9, p);
  // The gatehouse.
  Box(cr, pj, -1.15, 1.15, 0, 2.7, -2.7, -1.5, p.stone);
  Battlements(cr, pj, -1.15, 1.15, 2.7, -2.7, -1.5, p.stone, 0.38);
  Door(cr, pj, 0, -2.72, 1.25, 2.0, p);
  // A gold band under the gatehouse battlements.
  pj.Polygon(cr, {{-1.15, 2.45, -2.72}, {1.15, 2.45, -2.72}, {1.15, 2.6, -2.72}, {-1.15, 2.6, -2.72}});
  Paint::FillOutlined(cr, p.trim, 1.5);
  for (int side : {-1, 1}) {
    const double x = side * 2.75;
    // The front of the tower is at -1.9 - 1.05 = -2.95, the z given to both windows below.
    Tower(cr, pj, x, -1.9, 1.05, 0, 4.3, p.stone);
    RoundBattlements(cr, pj, x, -1.9, 1.05, 4.3, p.stone);
    Window(cr, pj, x, 2.6, -2.95, 0.22, 0.7, kWarmGlow);
    Window(cr, pj, x, 1.0, -2.95, 0.22, 0.6, kWarmGlow);
    // The roof starts at 4.75, which is 0.45 above the tower top, so the battlements show beneath
    // it.
    ConeRoof(cr, pj, x, -1.9, 1.05, 4.75, 1.7, p.roof, p.trim);
  }
}

void EnemyBase(cairo_t* cr, const Projection& pj) {
  const Palette& p = EnemyPalette();
  FootShadow(cr, pj, 7.6, 6.4, 0.5);
  Box(cr, pj, -2.6, 2.6, 0, 3.1, -1.3, 2.5, p.stone);
  Battlements(cr, pj, -2.6, 2.6, 3.1, -1.3, 2.5, p.stone, 0.5);
  // The tall keep with a brazier burning on top.
  Box(cr, pj, -1.1, 1.1, 3.1, 5.6, 0.2, 1.9, p.stone);
  Battlements(cr, pj, -1.1, 1.1, 5.6, 0.2, 1.9, p.stone, 0.4);
  Window(cr, pj, 0, 4.0, 0.18, 0.35, 0.9, Rgb::Hex("#ff5a2a"));
  // The fire sits over the middle of the keep, z = (0.2 + 1.9) / 2 = 1.05, just above its top at
  // 5.6. Its glow follows the keep's battlements so that the light spills over them.
  const double bx = pj.X({0, 0, 1.05}), by = pj.Y({0, 5.7, 1.05});
  Paint::Glow(cr, bx, by - 10, pj.Ppu() * 1.3, Rgb::Hex("#ff7a2a").WithAlpha(0.7));
  Banner(cr, pj, -1.7, 2.9, -1.32, 0.75, 2.0, p);
  Banner(cr, pj, 1.7, 2.9, -1.32, 0.75, 2.0, p);
  Box(cr, pj, -1.2, 1.2, 0, 2.5, -2.6, -1.3, p.stone);
  Door(cr, pj, 0, -2.62, 1.3, 1.9, p);
  // Iron spikes over the gate.
  for (double x = -1.0; x <= 1.01; x += 0.4) {
    // Six spikes stand on the gatehouse top at y = 2.5, from x = -1.0 to 1.0; the 0.01 of slack in
    // the limit keeps the last one despite rounding.
    pj.Polygon(cr, {{x - 0.12, 2.5, -2.6}, {x + 0.12, 2.5, -2.6}, {x, 3.1, -2.6}});
    Paint::FillShaded(cr, p.metal, pj.X({x - 0.12, 0, 0}), pj.Y({0, 3.1, -2.6}), pj.X({x + 0.12, 0, 0}),
                      pj.Y({0, 2.5, -2.6}), 1.5);
  }
  for (int side : {-1, 1}) {
    const double x = side * 2.75;
    Box(cr, pj, x - 0.95, x + 0.95, 0, 4.2, -2.7, -1.0, p.stone);
    Window(cr, pj, x, 2.4, -2.72, 0.24, 0.8, Rgb::Hex("#ff5a2a"));
    PyramidRoof(cr, pj, x - 0.95, x + 0.95, -2.7, -1.0, 4.2, 1.9, p.roof);
    // The flag is at the tip of the roof, 4.2 + 1.9 = 6.1, over the tower's middle at z = -1.85.
    Flag(cr, pj, x, 6.1, -1.85, 0.8, p);
  }
}

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. Keys become part of the file names, and the two flags at the end of a row are
// buildable and then enemy.
const std::vector<BuildingKind>& BuildingKinds() {
  static const std::vector<BuildingKind> kinds{
      {"base", 6, 6, OurBase, false, false},     {"enemy-base", 6, 6, EnemyBase, false, true},
      {"barracks", 6, 6, Barracks, true, false}, {"archery", 6, 6, Archery, true, false},
      {"workshop", 6, 6, Workshop, true, false}, {"enemy-camp", 6, 6, EnemyCamp, false, true},
  };
  return kinds;
}

// Adds three pictures for each kind, a fourth for those the player can build, and one shared site.
// With six kinds, three of them buildable, that makes 18 + 3 + 1 = 22.
void GenerateBuildings(AssetSink& sink) {
  for (const BuildingKind& kind : BuildingKinds()) {
    const std::string address = std::string("art/buildings/") + kind.key;
    AddStanding(sink, address + ".png", kind.footW, kind.footD, kind.draw);
    AddStanding(sink, address + "-damaged.png", kind.footW, kind.footD, Damaged(kind.draw, kind.footW));
    // The rubble takes a palette as well as the painter, so that the debris matches the side the
    // building belonged to.
    AddStanding(sink, address + "-rubble.png", kind.footW, kind.footD,
                Rubble(kind.draw, kind.footW, kind.footD, kind.enemy ? EnemyPalette() : OurPalette()));
    if (kind.buildable)
      AddStanding(sink, address + "-build.png", kind.footW, kind.footD,
                  UnderConstruction(kind.draw, kind.footW, kind.footD));
  }
  // One empty site serves the buildable kinds, which works while their footprints are all 6 by 6.
  // A kind of another size would need a site of its own.
  AddStanding(sink, "art/buildings/site.png", 6, 6, BuildSite(6, 6));
}

}  // namespace World
