#pragma once

#include <memory>

#include "platform/engine/Math.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/world/WorldRenderer.h"

namespace Engine {

// A picture standing upright and facing the camera (units, projectiles,
// effects). The battle camera never yaws or rolls, so it is an axis-aligned
// screen rectangle, sized by its world size at its depth, and drawn as one
// scaled copy: far cheaper than geometry on the software renderer.
class SpriteRenderer : public WorldRenderer {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  Vector2 size{1, 1};      // world units
  Vector2 pivot{0.5f, 0};  // bottom centre stands on the object's position
  // The part of the sprite drawn (a clip sheet's cell), in pixels from its
  // top-left; an empty one draws the whole sprite.
  struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
  } frame;
  bool flipX = false;  // mirrored, for the left facing
  BlendMode blend = BlendMode::Alpha;

  void Draw(const Camera& camera, SDL_Renderer* renderer) override;
};

}  // namespace Engine
