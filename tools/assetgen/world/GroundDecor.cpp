/*
 * Scatters small plants, pebbles and glints over a painted ground, then fills the blocked areas
 * with trees, rocks, reeds or sparks. Positions are picked in world units, tested against the
 * distance fields and turned into pixels by ToPx. One random generator is shared by all the steps,
 * so an added, removed or reordered draw changes everything placed after it.
 */
#include "world/GroundDecor.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "world/GroundPainter.h"
#include "world/Noise.h"

namespace World {
namespace {

using Paint::Rgb;

struct Px {
  double x, y;
};

// Holds the layout, fields and style by reference, so they must outlive it. The field order
// matters, because Decorate fills the struct by position.
struct Decorator {
  cairo_t* cr;
  const GroundLayout& layout;
  const GroundFields& fields;
  const GroundStyle& s;
  Rng rng;

  // The image's y runs against z: the far edge Z1() becomes row 0, and a larger z is higher in the
  // picture.
  Px ToPx(double x, double z) const {
    return {(x - layout.x0) * kGroundPixelsPerUnit, (layout.Z1() - z) * kGroundPixelsPerUnit};
  }
  // The fields act as signed distances, negative inside a feature, so a point passes only if it is
  // more than clearance away from all five. Trodden ground isn't among them; Scatter tests that
  // itself for tufts.
  bool Open(double x, double z, double clearance) const {
    return fields.At(GroundFields::kRoad, x, z) > clearance && fields.At(GroundFields::kSolid, x, z) > clearance &&
           fields.At(GroundFields::kCliff, x, z) > clearance && fields.At(GroundFields::kLiquid, x, z) > clearance &&
           fields.At(GroundFields::kPaved, x, z) > clearance;
  }
  GroundPoint Anywhere() {
    return {rng.Range(layout.x0 + 0.5, layout.X1() - 0.5), rng.Range(layout.z0 + 0.5, layout.Z1() - 0.5)};
  }

  // A boulder: its shaded front face under a lit top, so it stands up off the ground.
  void Rock(double x, double z, double r, Rgb colour) {
    const Px c = ToPx(x, z);
    const double pr = r * kGroundPixelsPerUnit, height = pr * 0.75;
    Paint::ContactShadow(cr, c.x + pr * 0.35, c.y + pr * 0.3, pr * 1.2, pr * 0.65, 0.5);
    const int corners = 7;
    double xs[corners], ys[corners];
    // Seven corners are about 0.9 radians apart and move by at most 0.3 each way, so they keep
    // their order and the outline doesn't cross itself.
    for (int i = 0; i < corners; ++i) {
      const double a = i * 2 * M_PI / corners + rng.Range(-0.3, 0.3), rr = pr * rng.Range(0.75, 1.05);
      xs[i] = c.x + std::cos(a) * rr;
      ys[i] = c.y + std::sin(a) * rr * 0.7 - height;
    }
    // The face: the outline's lower half dropped to the ground.
    for (int i = 0; i < corners; ++i) cairo_line_to(cr, xs[i], ys[i] + (ys[i] > c.y - height ? height : 0));
    // Corners in the lower half have been dropped by height, while the upper ones stay on the
    // top's outline. The top is then painted over this shape, leaving only the front face in view.
    cairo_close_path(cr);
    Paint::FillShaded(cr, colour.Darker(0.3), c.x - pr, c.y - pr, c.x + pr, c.y + pr, 2.5);
    for (int i = 0; i < corners; ++i) cairo_line_to(cr, xs[i], ys[i]);
    cairo_close_path(cr);
    Paint::FillShaded(cr, colour.Lighter(0.1), c.x - pr, c.y - pr - height, c.x + pr, c.y + pr - height, 2.5);
  }

  void Bush(double x, double z, double r, Rgb leaf) {
    const Px c = ToPx(x, z);
    const double pr = r * kGroundPixelsPerUnit;
    Paint::ContactShadow(cr, c.x + pr * 0.3, c.y + pr * 0.35, pr * 1.1, pr * 0.55, 0.4);
    for (int i = 0; i < 4; ++i) {
      // Steps of 1.7 radians, a little over a quarter turn, spread the four clumps around the
      // middle. No random draw is used, so bushes differ only in size and colour.
      const double a = i * 1.7, ox = std::cos(a) * pr * 0.45, oy = std::sin(a) * pr * 0.3 - pr * 0.3;
      Paint::Ellipse(cr, c.x + ox, c.y + oy, pr * 0.6, pr * 0.55);
      Paint::FillShaded(cr, leaf, c.x - pr, c.y - pr * 1.2, c.x + pr, c.y + pr * 0.4, 2);
    }
  }

  void Tree(double x, double z, double r) {
    const Px c = ToPx(x, z);
    const double pr = r * kGroundPixelsPerUnit;
    Paint::ContactShadow(cr, c.x + pr * 0.4, c.y + pr * 0.1, pr * 1.2, pr * 0.6, 0.55);
    const Rgb bark = Rgb::Hex("#5a3d26");
    cairo_rectangle(cr, c.x - pr * 0.16, c.y - pr * 0.9, pr * 0.32, pr * 0.9);
    Paint::FillShaded(cr, bark, c.x - pr * 0.16, 0, c.x + pr * 0.16, 0, 2);
    const Rgb leaf = s.dark.Mix(Rgb::Hex("#1f4a2a"), rng.Range(0.2, 0.8));
    // The crown's centre is 1.35 radii above the foot and its lowest blob reaches down to about
    // 0.55. The trunk is 0.9 tall, so its top is hidden in the leaves.
    const double cy = c.y - pr * 1.35;
    for (const auto& [ox, oy, rr] :
         {std::tuple{-0.45, 0.15, 0.6}, {0.45, 0.15, 0.6}, {0.0, -0.3, 0.7}, {0.0, 0.2, 0.65}}) {
      Paint::Ellipse(cr, c.x + ox * pr, cy + oy * pr, rr * pr, rr * pr * 0.92);
      Paint::FillShaded(cr, leaf, c.x - pr, cy - pr, c.x + pr, cy + pr, 2.5);
    }
  }

  void Tuft(double x, double z, Rgb colour) {
    const Px c = ToPx(x, z);
    cairo_set_line_width(cr, 1.4);
    Paint::SetColour(cr, colour);
    const int blades = 3 + static_cast<int>(rng.Range(0, 3));
    for (int i = 0; i < blades; ++i) {
      // Blade lengths are in pixels and don't follow kGroundPixelsPerUnit, unlike the radii of
      // rocks and trees.
      const double lean = rng.Range(-0.6, 0.6), len = rng.Range(3.5, 7);
      cairo_move_to(cr, c.x + lean * 2, c.y);
      cairo_line_to(cr, c.x + lean * len, c.y - len);
    }
    cairo_stroke(cr);
  }

  // Here size is in pixels, while x and z are still world units.
  void Pebble(double x, double z, double size, Rgb colour) {
    const Px c = ToPx(x, z);
    Paint::Ellipse(cr, c.x, c.y, size, size * 0.7);
    Paint::FillShaded(cr, colour, c.x - size, c.y - size, c.x + size, c.y + size, 1);
  }

  void Obstacles() {
    for (const BlockedArea& a : fields.Areas()) {
      // The cell indices include the last cell, hence the + 1: cells 2 to 4 with a cell size of 1
      // cover 2 to 5 from the origin.
      const double ax0 = layout.x0 + a.ix0 * layout.cell, ax1 = layout.x0 + (a.ix1 + 1) * layout.cell;
      const double az0 = layout.z0 + a.iz0 * layout.cell, az1 = layout.z0 + (a.iz1 + 1) * layout.cell;
      struct Thing {
        double x, z, r;
      };
      std::vector<Thing> things;
      const double spacing = a.kind == Obstacle::Trees ? 1.6 : 2.5;
      // Rows are closer together than columns, 1.28 against 1.6 for trees. This grid runs before
      // the switch for every kind of area and uses random draws, so moving it into a case would
      // change what follows.
      for (double z = az0 + spacing / 2; z < az1; z += spacing * 0.8)
        for (double x = ax0 + spacing / 2; x < ax1; x += spacing)
          things.push_back({std::clamp(x + rng.Range(-0.4, 0.4), ax0 + 0.6, ax1 - 0.6),
                            std::clamp(z + rng.Range(-0.5, 0.5), az0 + 0.5, az1 - 0.4), rng.Range(0.9, 1.5)});
      // Farther things, with a larger z, are drawn first so that nearer ones overlap them.
      std::sort(things.begin(), things.end(), [](const Thing& p, const Thing& q) { return p.z > q.z; });
      switch (a.kind) {
        case Obstacle::Trees:
          for (const Thing& t : things) Tree(t.x, t.z, t.r);
          break;
        case Obstacle::Boulders:
          for (const Thing& t : things) {
            // The draw happens only on maps with tufts; elsewhere the test stops early and each
            // thing becomes a rock.
            if (s.tufts && rng.Next() < 0.3)
              Bush(t.x, t.z, t.r * 0.8, s.dark.Darker(0.1));
            else
              Rock(t.x, t.z, t.r * 1.25, s.solidTop.Mix(s.solidFace, rng.Next()));
          }
          break;
        case Obstacle::Cliffs:
          // Fallen rocks along the cliff's foot.
          for (double x = ax0 + 0.3; x < ax1; x += rng.Range(0.6, 1.3))
            Rock(x, az0 - rng.Range(0.1, 0.5), rng.Range(0.2, 0.42), s.solidFace.Lighter(0.1));
          break;
        case Obstacle::Water:
          // Forty tries reach 0.8 beyond the area, but only those from 0.1 inside the liquid's
          // edge to 0.5 outside are kept. Reeds therefore follow the shore, and their number
          // varies.
          for (int i = 0; i < 40; ++i) {
            const double x = rng.Range(ax0 - 0.8, ax1 + 0.8), z = rng.Range(az0 - 0.8, az1 + 0.8);
            const double d = fields.At(GroundFields::kLiquid, x, z);
            if (d < -0.1 || d > 0.5) continue;
            Tuft(x, z, s.ice ? Rgb::Hex("#f4fbff") : Rgb::Hex("#3d6a2c"));
          }
          break;
        case Obstacle::Lava:
          for (int i = 0; i < 12; ++i) {
            // The margin of 0.8 keeps the sparks away from the area's border.
            const double x = rng.Range(ax0 + 0.8, ax1 - 0.8), z = rng.Range(az0 + 0.8, az1 - 0.8);
            const Px c = ToPx(x, z);
            Paint::Ellipse(cr, c.x, c.y, rng.Range(2, 5), rng.Range(1.5, 3.5));
            Paint::SetColour(cr, Rgb::Hex("#fff0a0").WithAlpha(0.8));
            cairo_fill(cr);
          }
          break;
      }
    }
  }

  void Scatter() {
    // Counts scale with the map's area: 20 by 20 units give 600 tries for tufts and 32 for
    // flowers. A rejected try isn't repeated, so crowded maps end up with fewer.
    const double area = (layout.X1() - layout.x0) * (layout.Z1() - layout.z0);
    if (s.tufts)
      for (int i = 0; i < static_cast<int>(area * 1.5); ++i) {
        const GroundPoint p = Anywhere();
        if (!Open(p.x, p.z, 0.5) || fields.At(GroundFields::kTrodden, p.x, p.z) < 0) continue;
        Tuft(p.x, p.z, rng.Next() < 0.5 ? s.dark.Darker(0.18) : s.light.Lighter(0.12));
      }
    if (s.flowers)
      for (int i = 0; i < static_cast<int>(area * 0.08); ++i) {
        const GroundPoint p = Anywhere();
        // The wider clearance leaves room for the four blossoms, which stray up to 0.4 from this
        // point.
        if (!Open(p.x, p.z, 1.0)) continue;
        // The second draw is made only if the first fails, so the odds are a half, a quarter and a
        // quarter.
        const Rgb petal = rng.Next() < 0.5   ? Rgb::Hex("#fff6e0")
                          : rng.Next() < 0.5 ? Rgb::Hex("#ffd84a")
                                             : Rgb::Hex("#f29ab8");
        for (int k = 0; k < 4; ++k) {
          const Px c = ToPx(p.x + rng.Range(-0.4, 0.4), p.z + rng.Range(-0.3, 0.3));
          Paint::Ellipse(cr, c.x, c.y, 2, 2);
          Paint::SetColour(cr, petal);
          cairo_fill(cr);
        }
      }
    // Leaf litter under the forest's canopy.
    if (s.solid == Obstacle::Trees)
      for (int i = 0; i < static_cast<int>(area * 0.35); ++i) {
        const GroundPoint p = Anywhere();
        if (!Open(p.x, p.z, 0.2)) continue;
        const Px c = ToPx(p.x, p.z);
        Paint::Ellipse(cr, c.x, c.y, rng.Range(1.5, 2.8), rng.Range(1, 1.8));
        Paint::SetColour(cr, (rng.Next() < 0.5 ? Rgb::Hex("#8a6a2a") : Rgb::Hex("#6a7a2a")).WithAlpha(0.8));
        cairo_fill(cr);
      }
    // Pebbles: along the roads everywhere, over the open ground on the rocky maps.
    const bool rocky = (s.solid == Obstacle::Cliffs && !s.ice) || s.embers;
    for (int i = 0; i < static_cast<int>(area * (rocky ? 0.4 : 0.12)); ++i) {
      const GroundPoint p = Anywhere();
      const bool onRoad = fields.At(GroundFields::kRoad, p.x, p.z) < -0.2;
      // Off the road, pebbles need both a rocky map and open ground. On the road they must lie
      // more than 0.2 inside its edge.
      if (!onRoad && !(rocky && Open(p.x, p.z, 0.3))) continue;
      const Rgb base = onRoad ? s.road.Darker(0.25) : s.dark.Darker(0.15);
      Pebble(p.x, p.z, rng.Range(1.2, 3.2), s.ice ? Rgb::Hex("#8aa4b8") : base);
    }
    if (s.ice)
      for (int i = 0; i < static_cast<int>(area * 0.12); ++i) {
        const GroundPoint p = Anywhere();
        // Glints skip the Open test and may land anywhere, even where an obstacle is painted over
        // them later.
        const Px c = ToPx(p.x, p.z);
        cairo_move_to(cr, c.x - 3, c.y);
        cairo_line_to(cr, c.x + 3, c.y);
        cairo_move_to(cr, c.x, c.y - 3);
        cairo_line_to(cr, c.x, c.y + 3);
        Paint::SetColour(cr, Rgb::Hex("#ffffff").WithAlpha(0.8));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
      }
  }
};

}  // namespace

void Decorate(cairo_t* cr, const GroundLayout& layout, const GroundFields& fields, const GroundStyle& style,
              std::uint32_t seed) {
  Decorator d{cr, layout, fields, style, Rng(seed)};
  // Scatter has to run first, so that trees and boulders cover the small things beneath them.
  d.Scatter();
  d.Obstacles();
}

}  // namespace World
