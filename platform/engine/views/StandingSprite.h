#pragma once

#include <string>

#include "platform/engine/world/SpriteRenderer.h"

namespace Engine {

// A picture of something standing on the ground, as the art generator lists it: "foot" (the
// pixel it stands on, from the top-left; "centre" for things in flight), "pixelsPerUnit" and,
// for buildings, "footprint"
// ([width, depth] in world units). Answers false, leaving the renderer alone, when the
// address has no such picture.
struct Standing {
  Vector2 footprint{0, 0};
  bool Apply(SpriteRenderer& renderer, const std::string& address);
};

}  // namespace Engine
