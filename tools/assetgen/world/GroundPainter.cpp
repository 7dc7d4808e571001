/*
 * Colours the ground pixel by pixel from the distance fields and seeded noise, then passes the
 * canvas on for decoration. For each pixel the shader starts with open ground and lays trodden
 * earth, roads, paving, shadows, obstacles, liquid and the rim's fade over it in that order, so a
 * later layer covers or tints the earlier ones. Most distances get a little noise added before
 * they are compared, which makes the borders wander instead of following the shapes exactly.
 */
#include "world/GroundPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "world/GroundDecor.h"
#include "world/Noise.h"

namespace World {
namespace {

using Paint::Rgb;

double Smooth(double edge0, double edge1, double x) {
  const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// Adds light instead of mixing, so a glow never darkens; each channel stops at 1.
Rgb Add(Rgb c, Rgb glow, double amount) {
  return {std::min(1.0, c.r + glow.r * amount), std::min(1.0, c.g + glow.g * amount),
          std::min(1.0, c.b + glow.b * amount), 1};
}

// Holds references only, so the layout, fields and style must outlive it.
struct Shader {
  const GroundLayout& layout;
  const GroundFields& fields;
  const GroundStyle& s;
  std::uint32_t seed;

  Rgb Open(double x, double z, double n1, double n2, double grain) const {
    Rgb c = s.dark.Mix(s.light, std::clamp(0.5 + 0.65 * n1 + 0.3 * n2, 0.0, 1.0));
    c = grain > 0 ? c.Lighter(grain * 0.06) : c.Darker(-grain * 0.07);
    // Ice lies in the hollows of the broad noise and fades in between -0.2 and -0.3, so it has no
    // hard rim.
    if (s.ice && n1 < -0.2) {
      const Cells cells = Cellular(x * 0.6, z * 0.6, seed + 5);
      Rgb ice = Rgb::Hex("#a9d3ea").Mix(Rgb::Hex("#d4ecf8"), 0.5 + 0.5 * n2);
      if (cells.f2 - cells.f1 < 0.05) ice = ice.Lighter(0.6);
      c = c.Mix(ice, Smooth(-0.2, -0.3, n1));
    }
    if (s.cracks) {
      const Cells cells = Cellular(x * 0.7, z * 0.7, seed + 3);
      const double line = cells.f2 - cells.f1, mask = Fbm(x * 0.15, z * 0.15, seed + 4, 2);
      const double width = s.embers ? 0.045 : 0.055, from = s.embers ? 0.2 : 0.1;
      // Cracks follow the borders between noise cells, where f2 and f1 come close, and the mask
      // confines them to some regions. t is 1 on the line itself and falls to 0 at its width.
      if (line < width && mask > from) {
        const double t = (1 - line / width) * Smooth(from, from + 0.25, mask);
        c = s.embers ? Add(c.Darker(0.3 * t), Rgb::Hex("#ff5a14"), 0.9 * t * t) : c.Mix(s.dark.Darker(0.5), 0.7 * t);
      }
    }
    return c;
  }

  // A raised block seen from the south: its face along the front edge, its top behind, a lit lip between.
  Rgb Cliff(double x, double z, double d, double n2) const {
    // BehindFront is 0 in open cells, so pixels that the wavering edge pushes out of the blocked
    // cells are painted as the foot of the face.
    const double face = 2.6, behind = fields.BehindFront(x, z) + n2 * 0.35;
    if (behind < face) {
      // Stretched noise: quick in x and slow in height gives upright streaks, the reverse gives
      // level bands.
      const double streak = ValueNoise(x * 3.5, behind * 0.4, seed + 9),
                   band = ValueNoise(x * 0.3, behind * 4, seed + 10);
      Rgb c = s.solidFace.Darker(0.25).Mix(s.solidFace.Lighter(0.1), behind / face);
      c = c.Mix(streak > 0 ? c.Lighter(0.18) : c.Darker(0.25), std::abs(streak) * 0.9);
      c = c.Mix(c.Darker(0.2), std::abs(band) * 0.6);
      // The last 0.22 units below the top of the face form the lit lip and override streaks and
      // bands.
      if (face - behind < 0.22) c = s.solidTop.Lighter(0.3);
      return c;
    }
    // Weathered strata on top, with a few long cracks.
    const double ridge = ValueNoise(x * 0.35, z * 1.6 + n2 * 2, seed + 12);
    Rgb c = s.solidTop.Mix(s.solidTop.Lighter(0.18), 0.5 + 0.5 * Fbm(x * 0.6, z * 0.6, seed + 11, 3));
    c = c.Mix(ridge > 0 ? c.Lighter(0.12) : c.Darker(0.18), std::abs(ridge));
    const Cells cells = Cellular(x * 0.3, z * 0.3, seed + 13);
    if (cells.f2 - cells.f1 < 0.035 && Fbm(x * 0.2, z * 0.2, seed + 14, 2) > 0.1) c = s.solidTop.Darker(0.45);
    // d is negative inside. Beyond the face, the outermost 0.25 units become a dark outline and
    // the next 0.35 a light edge. The outline comes after the cracks so that none cuts through it.
    if (d > -0.25) return s.solidFace.Darker(0.45);
    return d > -0.6 ? c.Lighter(0.2) : c;
  }

  // depth is positive here, the negated field value: 0 at the bank and growing inwards.
  Rgb Liquid(double x, double z, double depth, double n2) const {
    if (s.solid == Obstacle::Lava || s.other == Obstacle::Lava) {
      // Dark crust floating on a bright, slowly varying melt; the melt brightest at the banks.
      const Cells cells = Cellular(x * 0.45 + n2 * 0.6, z * 0.45, seed + 21);
      const double seam = cells.f2 - cells.f1, heat = 0.5 + 0.5 * Fbm(x * 0.3, z * 0.3, seed + 22, 3);
      const Rgb melt = Rgb::Hex("#e8400c").Mix(Rgb::Hex("#ffc048"), heat);
      if (depth < 0.5) return melt.Mix(Rgb::Hex("#ffe890"), 1 - depth / 0.5);
      // Crust needs both a cell's middle and some distance from the bank. Its rim, at a seam of
      // 0.3, takes the redder tone, and by 0.45 it is fully dark.
      if (seam > 0.3 && depth > 0.9) return Rgb::Hex("#2b1511").Mix(Rgb::Hex("#5a2212"), Smooth(0.45, 0.3, seam));
      return melt.Lighter(0.25 * std::clamp(1 - seam / 0.3, 0.0, 1.0));
    }
    Rgb c = s.liquid.Lighter(0.25).Mix(s.liquid.Darker(0.2), Smooth(0, 2.5, depth));
    // Only the crests of the sine pass 0.93, which leaves thin glints; n2 bends them out of line.
    if (std::sin(x * 2.2 + z * 1.3 + n2 * 7) > 0.93) c = c.Lighter(0.3);
    if (s.ice) {
      const Cells cells = Cellular(x * 0.7, z * 0.7, seed + 23);
      if (cells.f2 - cells.f1 > 0.32 && depth > 0.7) c = Rgb::Hex("#dbeef8").Mix(Rgb::Hex("#b8dcef"), 0.5 + 0.5 * n2);
    }
    return c;
  }

  Rgb At(double x, double z) const {
    // n1 varies slowly and sets broad patches, n2 is finer. Sharing n2 among the layers saves
    // further noise reads for each pixel.
    const double n1 = Fbm(x * 0.08, z * 0.08, seed, 3), n2 = Fbm(x * 0.45, z * 0.45, seed + 1, 3);
    const double grain = ValueNoise(x * 7, z * 7, seed + 2);
    Rgb c = Open(x, z, n1, n2, grain);
    // Trodden ground around the bases, camps and walls, then the paving under our base.
    const double trodden = fields.At(GroundFields::kTrodden, x, z) + n2 * 1.4;
    c = c.Mix(s.road.Darker(0.08), 0.7 * Smooth(0.8, -1.2, trodden));
    // Roads with a trodden verge.
    const double road = fields.At(GroundFields::kRoad, x, z) + n2 * 0.35;
    c = c.Mix(s.verge, 0.45 * Smooth(1.3, 0.2, road));
    Rgb path = s.road.Mix(s.road.Darker(0.14), 0.5 + 0.5 * n2);
    path = grain > 0 ? path.Lighter(grain * 0.08) : path.Darker(-grain * 0.08);
    // Wheel ruts worn along the middle of the way.
    const double rut = std::abs(fields.At(GroundFields::kRoad, x, z) + 0.9);
    if (rut < 0.16)
      path = path.Darker(0.18 * (1 - rut / 0.16) * Smooth(-0.4, 0.2, ValueNoise(x * 0.7, z * 0.7, seed + 5)));
    c = c.Mix(path, Smooth(0.35, -0.35, road));
    const double paved = fields.At(GroundFields::kPaved, x, z) + n2 * 0.3;
    // The same 0.4 at which the blend below reaches zero, so skipping the cell noise outside
    // changes nothing; keep the two equal.
    if (paved < 0.4) {
      const Cells stones = Cellular(x * 1.7, z * 1.7, seed + 31);
      const Rgb paving = s.road.Mix(Rgb::Hex("#a8a49c"), 0.6);
      Rgb stone = paving.Lighter(0.15).Mix(paving.Darker(0.12), std::clamp(stones.f1 * 1.4, 0.0, 1.0));
      if (stones.f2 - stones.f1 < 0.09) stone = paving.Darker(0.4);
      c = c.Mix(stone, Smooth(0.4, -0.3, paved));
    }
    // What blocks.
    const double liquid = fields.At(GroundFields::kLiquid, x, z) + n2 * 0.45;
    // Light from the upper left: shadows fall to the lower right.
    const double cliff = fields.At(GroundFields::kCliff, x, z) + n2 * 0.3;
    const double solid = std::min(cliff, fields.At(GroundFields::kSolid, x, z));
    // Asks whether something stands 0.9 units to the left and 0.9 up the picture; if so, its
    // shadow falls on this pixel.
    const double caster =
        std::min(fields.At(GroundFields::kCliff, x - 0.9, z + 0.9), fields.At(GroundFields::kSolid, x - 0.9, z + 0.9));
    if (solid > 0) c = c.Darker(0.3 * Smooth(0.3, -0.3, caster + n2 * 0.4));
    // A soft darkening all round an obstacle, strongest at its foot and gone at 1.6 units.
    c = c.Darker(0.3 * Smooth(1.6, 0, std::max(solid, 0.0)));
    if (cliff < 0)
      c = Cliff(x, z, cliff, n2);
    else if (solid < 0.4)
      c = c.Mix(s.dark.Darker(0.3), Smooth(0.4, -1.0, solid + n2 * 0.6));
    // At 1.6 the glow and the bank's shading both reach zero, so the limit leaves no visible step.
    if (liquid < 1.6) {
      if (s.embers) {
        // Squared so that the glow gathers at the bank: 0.45 at the edge, but only 0.11 at 0.8
        // units.
        c = Add(c, Rgb::Hex("#ff6a1a"), 0.45 * std::pow(1 - std::clamp(liquid / 1.6, 0.0, 1.0), 2));
        if (liquid > 0 && liquid < 0.5) c = Rgb::Hex("#1c1616").Mix(c, liquid / 0.5);
      } else {
        c = c.Mix(s.shore, Smooth(0.8, 0.1, liquid)).Darker(0.1 * Smooth(1.6, 0.8, liquid));
      }
      // Comes last among the obstacles and replaces the colour outright, shadows included.
      if (liquid < 0) c = Liquid(x, z, -liquid, n2);
    }
    // The field fades darker at its rim.
    const double edge = std::min({x - layout.x0, layout.X1() - x, z - layout.z0, layout.Z1() - z});
    return c.Darker(0.35 * Smooth(2.5, 0, edge));
  }
};

}  // namespace

void PaintGround(Paint::Canvas& canvas, const GroundLayout& layout, const GroundFields& fields,
                 const GroundStyle& style, std::uint32_t seed) {
  const Shader shader{layout, fields, style, seed};
  // Cairo needs the flush before its pixels are written directly and the dirty mark afterwards,
  // before Decorate draws on the same surface again.
  cairo_surface_flush(canvas.surface);
  unsigned char* data = cairo_image_surface_get_data(canvas.surface);
  const int stride = cairo_image_surface_get_stride(canvas.surface);
  const double ppu = kGroundPixelsPerUnit;
  for (int py = 0; py < canvas.height; ++py) {
    // The stride counts bytes and may exceed the width times four, so rows are found through it.
    auto* row = reinterpret_cast<std::uint32_t*>(data + py * stride);
    // Row 0 is the far edge, so z falls as py grows; the half pixel samples at the pixel's centre.
    const double z = layout.Z1() - (py + 0.5) / ppu;
    for (int px = 0; px < canvas.width; ++px) {
      const Rgb c = shader.At(layout.x0 + (px + 0.5) / ppu, z);
      const auto byte = [](double v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
      // Alpha is full, so the colours need no premultiplying.
      row[px] = 0xff000000u | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
    }
  }
  cairo_surface_mark_dirty(canvas.surface);
  Decorate(canvas.cr, layout, fields, style, seed);
}

}  // namespace World
