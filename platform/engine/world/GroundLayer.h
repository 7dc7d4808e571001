#pragma once

#include <memory>

#include "platform/engine/Math.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/world/WorldRenderer.h"

namespace Engine {

// A map's ground: one big picture lying on the ground over a world
// rectangle, seen from above with its top edge at the far side (largest z).
// It is cut into horizontal strips, each one scaled copy at its own depth
// (exact for a camera that only pitches), rather than cached as a screen-sized
// texture: a pan or a zoom then costs what a still frame costs, with no
// re-render, and an opaque picture takes the software renderer's plain
// stretch, its cheapest copy.
class GroundLayer : public WorldRenderer {
 public:
  std::shared_ptr<Sprite> sprite;
  // World x and z covered (x, z, width, depth), from the object's position; its y is the ground's height.
  Rect area{0, 0, 1, 1};
  Color color = Color::White();
  bool opaque = true;  // no blending: a picture without holes draws fastest
  GroundLayer() { sortingOrder = SortingOrder::Ground; }
  void Draw(const Camera& camera, SDL_Renderer* renderer) override;
};

}  // namespace Engine
