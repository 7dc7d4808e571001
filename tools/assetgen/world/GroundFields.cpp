/*
 * Turns a ground layout into six lattices of signed distances, which the painter then reads for
 * each pixel. The constructor first gathers the blocked cells into rectangles, each with an
 * obstacle kind, then visits each lattice sample and keeps the smallest distance to any shape that
 * feeds a field. Reads blend the four samples around a point and clamp at the lattice's border.
 * The layout is kept by reference, so it must outlive the object, and its grid must not change
 * afterwards.
 */
#include "world/GroundFields.h"

#include <algorithm>
#include <cmath>

namespace World {
namespace {

// Samples lie a quarter unit apart: an 80 x 96 ground takes 321 x 385 of them per field.
constexpr double kSamplesPerUnit = 4;

// hx and hz are half extents. Outside, the overshoots on both axes form a right triangle: 3 and 4
// past the sides give 5. Inside, both are negative and the one nearer zero counts: the centre of a
// box with half extents 2 and 1 gives -1.
double BoxDistance(double x, double z, double cx, double cz, double hx, double hz) {
  const double qx = std::abs(x - cx) - hx, qz = std::abs(z - cz) - hz;
  return std::hypot(std::max(qx, 0.0), std::max(qz, 0.0)) + std::min(std::max(qx, qz), 0.0);
}

// Projects the point onto the line and clamps to the ends. len is the squared length; when it is
// zero, t stays 0 and the result is the distance to a.
double SegmentDistance(double x, double z, GroundPoint a, GroundPoint b) {
  const double dx = b.x - a.x, dz = b.z - a.z, len = dx * dx + dz * dz;
  const double t = len > 0 ? std::clamp(((x - a.x) * dx + (z - a.z) * dz) / len, 0.0, 1.0) : 0;
  return std::hypot(x - a.x - t * dx, z - a.z - t * dz);
}

// Connected blocked cells, as the rectangles that hold them, in scan order.
std::vector<BlockedArea> FindAreas(const GroundLayout& layout, const GroundStyle& style) {
  std::vector<BlockedArea> areas;
  std::vector<unsigned char> seen(layout.blocked.size(), 0);
  for (int iz = 0; iz < layout.nz; ++iz) {
    for (int ix = 0; ix < layout.nx; ++ix) {
      if (!layout.BlockedCell(ix, iz) || seen[static_cast<std::size_t>(iz * layout.nx + ix)]) continue;
      // Kinds alternate in scan order: areas 0, 2, 4 take the style's solid, areas 1, 3, 5 its
      // other.
      BlockedArea area{ix, iz, ix, iz, areas.size() % 2 ? style.other : style.solid};
      std::vector<std::pair<int, int>> stack{{ix, iz}};
      // Cells are marked when pushed, not when popped, so none enters the stack twice.
      seen[static_cast<std::size_t>(iz * layout.nx + ix)] = 1;
      while (!stack.empty()) {
        const auto [x, z] = stack.back();
        stack.pop_back();
        area.ix0 = std::min(area.ix0, x), area.ix1 = std::max(area.ix1, x);
        area.iz0 = std::min(area.iz0, z), area.iz1 = std::max(area.iz1, z);
        // Only the four side neighbours connect; cells that touch at a corner can end up in
        // separate areas.
        for (const auto& [dx, dz] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
          const int nx = x + dx, nz = z + dz;
          // BlockedCell comes first because it is false outside the grid, which keeps the index
          // into seen in range.
          if (!layout.BlockedCell(nx, nz) || seen[static_cast<std::size_t>(nz * layout.nx + nx)]) continue;
          seen[static_cast<std::size_t>(nz * layout.nx + nx)] = 1;
          stack.push_back({nx, nz});
        }
      }
      areas.push_back(area);
    }
  }
  return areas;
}

}  // namespace

GroundFields::GroundFields(const GroundLayout& layout, const GroundStyle& style)
    : layout_(layout), areas_(FindAreas(layout, style)) {
  // The extra sample puts the last one on the far edge itself.
  w_ = static_cast<int>((layout.X1() - layout.x0) * kSamplesPerUnit) + 1;
  h_ = static_cast<int>((layout.Z1() - layout.z0) * kSamplesPerUnit) + 1;
  // 99 stands for far away: a field without shapes keeps it, beyond every distance at which the
  // painter reacts.
  for (auto& f : fields_) f.assign(static_cast<std::size_t>(w_ * h_), 99.0f);
  // Roads as short segments, so far ones are skipped cheaply.
  struct Segment {
    GroundPoint a, b;
    double halfWidth;
  };
  std::vector<Segment> segments;
  for (const Road& road : layout.roads) {
    GroundPoint last = road.points.front();
    for (const GroundPoint& p : road.points) {
      // Points closer than 0.5 to the last kept one are dropped. The final point is recognised by
      // its address and kept, so the road reaches its end.
      if (std::hypot(p.x - last.x, p.z - last.z) < 0.5 && &p != &road.points.back()) continue;
      segments.push_back({last, p, road.halfWidth});
      last = p;
    }
  }
  for (int j = 0; j < h_; ++j) {
    for (int i = 0; i < w_; ++i) {
      const double x = layout.x0 + i / kSamplesPerUnit, z = layout.z0 + j / kSamplesPerUnit;
      float* out[kCount];
      for (int f = 0; f < kCount; ++f) out[f] = &fields_[f][static_cast<std::size_t>(j * w_ + i)];
      for (const BlockedArea& a : areas_) {
        // Pools round off their corners; cliffs and thickets only a little.
        const bool liquid = a.kind == Obstacle::Water || a.kind == Obstacle::Lava;
        // The cell range is inclusive, hence the + 1: cells 3 to 4 of size 2 give a half width of
        // 2.
        const double hx = (a.ix1 - a.ix0 + 1) * layout.cell / 2, hz = (a.iz1 - a.iz0 + 1) * layout.cell / 2;
        // The box shrinks by this radius and the distance then loses it again, which rounds the
        // corners but leaves the sides in place.
        const double round = liquid ? std::min(hx, hz) * 0.7 : 0.8;
        const double d = BoxDistance(x, z, layout.x0 + (a.ix0 + a.ix1 + 1) * layout.cell / 2,
                                     layout.z0 + (a.iz0 + a.iz1 + 1) * layout.cell / 2, hx - round, hz - round) -
                         round;
        float& field = *out[liquid ? kLiquid : a.kind == Obstacle::Cliffs ? kCliff : kSolid];
        field = std::min(field, static_cast<float>(d));
      }
      for (const Segment& s : segments) {
        // Skips a segment whose ends both lie over 6 units off on the same side in z. The product
        // test keeps long segments that cross this row.
        if (std::abs(z - s.a.z) > 6 && std::abs(z - s.b.z) > 6 && (z - s.a.z) * (z - s.b.z) > 0) continue;
        *out[kRoad] = std::min(*out[kRoad], static_cast<float>(SegmentDistance(x, z, s.a, s.b) - s.halfWidth));
      }
      for (const Patch& p : layout.patches) {
        const double d = BoxDistance(x, z, p.centre.x, p.centre.z, p.halfW - 1.5, p.halfD - 1.5) - 1.5;
        float& field = *out[p.paved ? kPaved : kTrodden];
        field = std::min(field, static_cast<float>(d));
      }
    }
  }
}

double GroundFields::At(Field f, double x, double z) const {
  // The 1.001 leaves room for the neighbour at i + 1: with 321 samples u stops at 319.999, so the
  // last pair read is 319 and 320.
  const double u = std::clamp((x - layout_.x0) * kSamplesPerUnit, 0.0, w_ - 1.001);
  const double v = std::clamp((z - layout_.z0) * kSamplesPerUnit, 0.0, h_ - 1.001);
  const int i = static_cast<int>(u), j = static_cast<int>(v);
  const double tu = u - i, tv = v - j;
  const std::vector<float>& d = fields_[f];
  const auto at = [&](int a, int b) { return static_cast<double>(d[static_cast<std::size_t>(b * w_ + a)]); };
  return (at(i, j) * (1 - tu) + at(i + 1, j) * tu) * (1 - tv) + (at(i, j + 1) * (1 - tu) + at(i + 1, j + 1) * tu) * tv;
}

// Steps down the column from the point's cell until the next cell is open or the grid ends, then
// measures from that edge. With z0 = -48, cells of 2 and rows 2 and 3 blocked, z = -41.5 starts in
// row 3, stops at row 2 (edge -44) and gives 2.5. Points in open cells give 0.
double GroundFields::BehindFront(double x, double z) const {
  const int ix = static_cast<int>(std::floor((x - layout_.x0) / layout_.cell));
  int iz = static_cast<int>(std::floor((z - layout_.z0) / layout_.cell));
  if (!layout_.BlockedCell(ix, iz)) return 0;
  while (layout_.BlockedCell(ix, iz - 1)) --iz;
  return z - (layout_.z0 + iz * layout_.cell);
}

}  // namespace World
