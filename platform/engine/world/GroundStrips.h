#pragma once

#include "platform/engine/world/GroundProjection.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace Engine {

// A rectangle of the ground in world x and z.
struct GroundArea {
  float x0 = 0, z0 = 0, x1 = 1, z1 = 1;
};

// A texture's source rectangle lying on the ground over `area`, its top row
// at the far edge (largest z). Drawn as horizontal strips, each one scaled
// copy at its own depth: a strip grows while its edges drift less than a
// pixel from true perspective, so a unit's ring is one copy and the map's
// ground a few hundred. Only what is on screen and in front of the near plane
// is copied. The caller sets the texture's colour, alpha and blend.
void DrawGroundTexture(const GroundProjection& ground, SDL_Renderer* renderer, SDL_Texture* texture,
                       const SDL_Rect& source, const GroundArea& area);

}  // namespace Engine
