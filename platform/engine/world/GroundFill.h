#pragma once

#include <vector>

#include <SDL_rect.h>

#include "platform/engine/Math.h"
#include "platform/engine/world/GroundProjection.h"

struct SDL_Renderer;

namespace Engine {

// Fills the union of convex polygons and rings lying on the ground (world x
// and z) with one colour, one screen row at a time: a row of the screen is a
// row of constant z, so each piece is a span or two per row, and where pieces
// overlap (a line's joints) the spans merge instead of blending twice. The
// cost is the pixels covered, however large the mark. Its buffers are kept
// from frame to frame.
class GroundFill {
 public:
  void Clear();
  void AddPolygon(const Vector2* corners, int count);
  // Between two circles about one centre; inner 0 is a disc.
  void AddRing(Vector2 centre, float inner, float outer);
  void Draw(const GroundProjection& ground, SDL_Renderer* renderer);

 private:
  std::vector<Vector2> corners_;
  std::vector<int> ends_;  // one past each polygon's last corner
  struct Ring {
    Vector2 centre;
    float inner, outer;
  };
  std::vector<Ring> rings_;
  std::vector<Vector2> spans_;   // a row's x intervals, as (from, to)
  std::vector<SDL_Rect> rects_;  // the pixels to fill
};

}  // namespace Engine
