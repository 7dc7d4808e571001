/*
 * Collects polygons and rings, then scan-converts them together into one batch of one-pixel-high
 * rectangles. For each screen row Draw finds the ground z under it, gathers the x interval of each
 * shape there, merges those that touch and projects the result to pixels. The fill uses whatever
 * draw colour and blend the renderer holds, so the caller sets them first. Shapes stay until
 * Clear, which must come before the next mark is added.
 */
#include "platform/engine/world/GroundFill.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Screen.h"

namespace Engine {
namespace {

// The x interval where the row z crosses a convex polygon, if it does.
bool CrossingAt(const Vector2* c, int count, float z, Vector2& span) {
  float lo = 1e30f, hi = -1e30f;
  for (int i = 0; i < count; ++i) {
    const Vector2 a = c[i], b = c[(i + 1) % count];
    // Counting a corner exactly on the row as below it makes two edges meeting there agree, so the
    // crossing is not lost. Edges of constant z are skipped too, which keeps the divisor below
    // from being zero.
    if ((a.y <= z) == (b.y <= z)) continue;
    const float x = a.x + (z - a.y) / (b.y - a.y) * (b.x - a.x);
    lo = std::min(lo, x);
    hi = std::max(hi, x);
  }
  span = {lo, hi};
  // With no crossing, lo and hi keep their starting values and the test fails.
  return lo < hi;
}

}  // namespace

void GroundFill::Clear() {
  corners_.clear();
  ends_.clear();
  rings_.clear();
}

void GroundFill::AddPolygon(const Vector2* corners, int count) {
  if (count < 3) return;
  corners_.insert(corners_.end(), corners, corners + count);
  ends_.push_back(static_cast<int>(corners_.size()));
}

void GroundFill::AddRing(Vector2 centre, float inner, float outer) {
  if (outer > inner) rings_.push_back({centre, std::max(inner, 0.0f), outer});
}

void GroundFill::Draw(const GroundProjection& ground, SDL_Renderer* renderer) {
  float nearZ = 0, farZ = 0;
  if ((corners_.empty() && rings_.empty()) || !ground.VisibleZ(nearZ, farZ)) return;
  float zmin = 1e30f, zmax = -1e30f;
  for (const Vector2& c : corners_) {
    zmin = std::min(zmin, c.y);
    zmax = std::max(zmax, c.y);
  }
  for (const Ring& r : rings_) {
    zmin = std::min(zmin, r.centre.y - r.outer);
    zmax = std::max(zmax, r.centre.y + r.outer);
  }
  zmin = std::max(zmin, nearZ);
  zmax = std::min(zmax, farZ);
  if (zmin >= zmax) return;
  const int height = Screen::Height();
  // Larger z lies higher on the screen, so zmax gives the top row. Rounding outwards takes in
  // partly covered rows; the loop then tests each at its centre.
  const int top = std::clamp(static_cast<int>(std::floor(ground.Row(zmax))), 0, height);
  const int bottom = std::clamp(static_cast<int>(std::ceil(ground.Row(zmin))), 0, height);
  const float width = static_cast<float>(Screen::Width());
  rects_.clear();
  for (int row = top; row < bottom; ++row) {
    const float z = ground.ZAtRow(static_cast<float>(row) + 0.5f);
    if (z < zmin || z > zmax) continue;
    spans_.clear();
    // Each polygon begins where the previous one ended: ends of 4 and 7 mean corners 0 to 3 and 4
    // to 6.
    for (std::size_t p = 0, begin = 0; p < ends_.size(); begin = static_cast<std::size_t>(ends_[p]), ++p) {
      Vector2 span;
      if (CrossingAt(&corners_[begin], ends_[p] - static_cast<int>(begin), z, span)) spans_.push_back(span);
    }
    for (const Ring& r : rings_) {
      const float dz = z - r.centre.y, cx = r.centre.x;
      if (std::abs(dz) >= r.outer) continue;
      const float out = std::sqrt(r.outer * r.outer - dz * dz);
      // Outside the inner circle's reach the row crosses solid ring, one span; nearer the centre
      // the hole splits it in two.
      if (std::abs(dz) >= r.inner) {
        spans_.push_back({cx - out, cx + out});
        continue;
      }
      const float in = std::sqrt(r.inner * r.inner - dz * dz);
      spans_.push_back({cx - out, cx - in});
      spans_.push_back({cx + in, cx + out});
    }
    std::sort(spans_.begin(), spans_.end(), [](Vector2 a, Vector2 b) { return a.x < b.x; });
    const float depth = ground.Depth(z);
    // Sorted by their left ends, spans can be merged in one pass: (1, 4), (3, 6), (8, 9) become
    // (1, 6) and (8, 9).
    for (std::size_t i = 0; i < spans_.size();) {
      Vector2 merged = spans_[i++];
      while (i < spans_.size() && spans_[i].x <= merged.y) merged.y = std::max(merged.y, spans_[i++].y);
      const float x0 = std::clamp(ground.ScreenX(merged.x, depth), 0.0f, width);
      const float x1 = std::clamp(ground.ScreenX(merged.y, depth), 0.0f, width);
      // Both ends round to the nearest pixel edge, so 10.4 to 12.6 fills pixels 10 to 12, and a
      // span whose ends round alike fills nothing.
      const int px0 = static_cast<int>(std::lround(x0)), px1 = static_cast<int>(std::lround(x1));
      if (px1 > px0) rects_.push_back({px0, row, px1 - px0, 1});
    }
  }
  if (!rects_.empty()) SDL_RenderFillRects(renderer, rects_.data(), static_cast<int>(rects_.size()));
}

}  // namespace Engine
