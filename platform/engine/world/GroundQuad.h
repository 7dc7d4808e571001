#pragma once

#include <memory>

#include "platform/engine/Math.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/world/WorldRenderer.h"

namespace Engine {

// A picture lying flat on the object's local x-z plane, in any orientation,
// drawn as geometry (the map's ground and the marks on it have cheaper paths:
// GroundLayer and the ground shapes). The picture's top edge is at +z.
class GroundQuad : public WorldRenderer {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  Vector2 size{1, 1};
  GroundQuad() { sortingOrder = SortingOrder::GroundMarks; }
  void Draw(const Camera& camera, SDL_Renderer* renderer) override;
};

}  // namespace Engine
