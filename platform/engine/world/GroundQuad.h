#pragma once

#include <memory>

#include "platform/engine/Math.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/world/WorldRenderer.h"

namespace Engine {

// A picture lying flat on the object's local x-z plane, in any orientation.
// Flat on the ground and unturned it is drawn as the ground's pictures are;
// turned or tilted, as geometry cut at the near plane. The picture's top
// edge is at +z.
class GroundQuad : public WorldRenderer {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  Vector2 size{1, 1};
  GroundQuad() { sortingOrder = SortingOrder::GroundMarks; }
  void Draw(const Camera& camera, SDL_Renderer* renderer) override;
};

}  // namespace Engine
