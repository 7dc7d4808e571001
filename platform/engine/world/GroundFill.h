#pragma once

#include <vector>

#include <SDL_rect.h>

#include "platform/engine/Math.h"
#include "platform/engine/world/GroundProjection.h"

struct SDL_Renderer;

namespace Engine {

// Fills the union of convex polygons lying on the ground (corners in world x
// and z) with one colour, one screen row at a time: a row of the screen is a
// row of constant z, so each polygon is one span per row, and where polygons
// overlap (a line's joints) the spans merge instead of blending twice. Its
// buffers are kept from frame to frame.
class GroundFill {
 public:
  void Clear();
  void AddPolygon(const Vector2* corners, int count);
  // A regular polygon close enough to a circle at a mark's size on screen.
  void AddCircle(Vector2 centre, float radius);
  void Draw(const GroundProjection& ground, SDL_Renderer* renderer);

 private:
  std::vector<Vector2> corners_;
  std::vector<int> ends_;        // one past each polygon's last corner
  std::vector<Vector2> spans_;   // a row's x intervals, as (from, to)
  std::vector<SDL_Rect> rects_;  // the pixels to fill
};

}  // namespace Engine
