#pragma once

#include "platform/engine/world/SpriteRenderer.h"

namespace Engine {

// A clip sheet's sprite: the current cell, and during a cross-fade the outgoing cell drawn
// first, under it, at the outgoing clip's falling weight.
class ClipRenderer : public SpriteRenderer {
 public:
  PixelRect fadingFrame;
  float fadingWeight = 0;  // 0: no outgoing cell
  void Draw(const Camera& camera, SDL_Renderer* renderer) override;
};

}  // namespace Engine
