/*
 * Lays a picture on the ground by splitting its rows into strips, each copied at one depth.
 * DrawGroundPicture limits the area to the visible z range and finds the source rows it spans;
 * Strips::Draw then halves that run until the estimated error is within tolerance, and Copy trims
 * each strip to the screen's width and hands it to CopyPicture. Neighbouring strips share their
 * boundary row, so both compute the same screen edge and leave neither gap nor overlap.
 */
#include "platform/engine/world/GroundStrips.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Screen.h"
#include "platform/engine/world/Drawing.h"

namespace Engine {
namespace {

class Strips {
 public:
  Strips(const GroundProjection& g, SDL_Renderer* r, SDL_Surface* p, const SDL_Rect& s, const GroundArea& a, Color c,
         BlendMode b, float zlo, float zhi, float maxError)
      : g_(g),
        renderer_(r),
        picture_(p),
        src_(s),
        area_(a),
        color_(c),
        blend_(b),
        zlo_(zlo),
        zhi_(zhi),
        maxError_(maxError) {}

  void Draw(int r0, int r1) {
    // A single source row cannot be split, so it is copied whatever its error, which also ends the
    // recursion.
    if (r1 - r0 > 1 && Error(r0, r1) > maxError_) {
      const int mid = (r0 + r1) / 2;
      Draw(r0, mid);
      Draw(mid, r1);
      return;
    }
    Copy(r0, r1);
  }

  // The inverse of ZOf before its clamp: row src_.y lies at z1 and the row past the last at z0.
  float RowAt(float z) const {
    return static_cast<float>(src_.y) + (area_.z1 - z) / AreaDepth() * static_cast<float>(src_.h);
  }

 private:
  float AreaDepth() const { return area_.z1 - area_.z0; }
  float AreaWidth() const { return area_.x1 - area_.x0; }
  float ZOf(int row) const {
    const float z = area_.z1 - static_cast<float>(row - src_.y) * AreaDepth() / static_cast<float>(src_.h);
    // The outermost source rows may reach past the visible range; clamping keeps their depth in
    // front of the camera and their strip within that range.
    return std::clamp(z, zlo_, zhi_);
  }
  float XOf(int column) const {
    return area_.x0 + static_cast<float>(column - src_.x) * AreaWidth() / static_cast<float>(src_.w);
  }
  float ColumnAt(float x) const {
    return static_cast<float>(src_.x) + (x - area_.x0) / AreaWidth() * static_cast<float>(src_.w);
  }

  // The part of the area's width on screen at this depth.
  bool OnScreen(float depth, float& xl, float& xr) const {
    xl = std::max(area_.x0, g_.WorldX(0, depth));
    xr = std::min(area_.x1, g_.WorldX(static_cast<float>(Screen::Width()), depth));
    return xl < xr;
  }

  // Pixels by which one scaled copy of rows r0..r1, placed at their middle
  // depth, misses true perspective: half its side edges' drift between top
  // and bottom, or its middle row's bow.
  float Error(int r0, int r1) const {
    const float zt = ZOf(r0), zb = ZOf(r1), dt = g_.Depth(zt), db = g_.Depth(zb);
    float xl = 0, xr = 0;
    // A strip with nothing on screen reports no error, so it is not split further, and Copy then
    // drops it.
    if (!OnScreen(g_.Depth((zt + zb) / 2), xl, xr)) return 0;
    // The drift is measured where the picture is visible, so sides far off screen do not force
    // needless strips.
    const float drift =
        std::max(std::abs(g_.ScreenX(xl, dt) - g_.ScreenX(xl, db)), std::abs(g_.ScreenX(xr, dt) - g_.ScreenX(xr, db)));
    const float bow = std::abs(g_.Row(ZOf((r0 + r1) / 2)) - (g_.Row(zt) + g_.Row(zb)) / 2);
    // Placed at the middle depth, the strip shares the drift between its two ends: an edge that
    // moves 4 pixels from top to bottom is about 2 off at each.
    return std::max(drift / 2, bow);
  }

  void Copy(int r0, int r1) const {
    const float zt = ZOf(r0), zb = ZOf(r1);
    const int yt = static_cast<int>(std::lround(g_.Row(zt))), yb = static_cast<int>(std::lround(g_.Row(zb)));
    // Distant strips can round to no height at all; they are left out, and their neighbours still
    // meet on that row.
    if (yb <= yt) return;
    const float depth = g_.Depth((zt + zb) / 2);
    float xl = 0, xr = 0;
    if (!OnScreen(depth, xl, xr)) return;
    // Columns are widened to whole source pixels, and the screen edges below come from those
    // columns rather than from xl and xr. Using the screen limits directly would stretch the
    // picture slightly and make it shift as the camera pans.
    const int c0 = std::max(src_.x, static_cast<int>(std::floor(ColumnAt(xl))));
    const int c1 = std::min(src_.x + src_.w, static_cast<int>(std::ceil(ColumnAt(xr))));
    const int x0 = static_cast<int>(std::lround(g_.ScreenX(XOf(c0), depth)));
    const int x1 = static_cast<int>(std::lround(g_.ScreenX(XOf(c1), depth)));
    if (c1 <= c0 || x1 <= x0) return;
    const SDL_Rect s{c0, r0, c1 - c0, r1 - r0}, d{x0, yt, x1 - x0, yb - yt};
    // A strip recurs while the camera holds its height and zoom (a pan along x keeps every depth).
    CopyPicture(renderer_, picture_, s, false, d, color_, blend_, true);
  }

  // Held by reference, so the projection must outlive this object, which lasts for one
  // DrawGroundPicture call.
  const GroundProjection& g_;
  SDL_Renderer* renderer_;
  SDL_Surface* picture_;
  SDL_Rect src_;
  GroundArea area_;
  Color color_;
  BlendMode blend_;
  float zlo_, zhi_;
  float maxError_;
};

}  // namespace

float MarkError(float pixelsAcross) {
  constexpr float kSmallMark = 64;
  // No error exceeds infinity, so a small mark is not split.
  return pixelsAcross < kSmallMark ? std::numeric_limits<float>::infinity() : 0.5f;
}

void DrawGroundPicture(const GroundProjection& ground, SDL_Renderer* renderer, SDL_Surface* picture,
                       const SDL_Rect& source, const GroundArea& area, Color color, BlendMode blend, float maxError) {
  float nearZ = 0, farZ = 0;
  // Empty or reversed rectangles stop here, before the row and column mappings divide by their
  // sizes.
  if (!picture || source.w <= 0 || source.h <= 0 || area.x1 <= area.x0 || area.z1 <= area.z0) return;
  if (!ground.VisibleZ(nearZ, farZ)) return;
  const float zlo = std::max(area.z0, nearZ), zhi = std::min(area.z1, farZ);
  if (zlo >= zhi) return;
  Strips strips(ground, renderer, picture, source, area, color, blend, zlo, zhi, maxError);
  // For 100 rows over z 0 to 10 with z 3 to 8 visible, the far limit gives row 20 and the near one
  // row 70. Rounding outwards keeps partly visible rows.
  const int first = std::max(source.y, static_cast<int>(std::floor(strips.RowAt(zhi))));
  const int last = std::min(source.y + source.h, static_cast<int>(std::ceil(strips.RowAt(zlo))));
  if (last > first) strips.Draw(first, last);
}

}  // namespace Engine
