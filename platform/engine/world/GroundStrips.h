#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/world/GroundProjection.h"
#include "platform/engine/world/WorldRenderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Rect;

namespace Engine {

// A rectangle of the ground in world x and z.
struct GroundArea {
  float x0 = 0, z0 = 0, x1 = 1, z1 = 1;
};

// A picture's source rectangle lying on the ground over `area`, its top row
// at the far edge (largest z). Drawn as horizontal strips, each one scaled
// copy at its own depth: a strip grows while its edges stay within
// `maxError` pixels of true perspective, so a unit's ring is a copy or a few
// and the map's ground a few hundred. Only what is on screen and in front of
// the near plane is copied.
// How far from true perspective a mark this many pixels across may be drawn:
// a small one (a unit's ring or shadow) is one copy, an upright ellipse or
// rectangle like the unit standing on it, without the lean perspective gives
// it near the screen's sides; a larger one keeps to half a pixel in strips.
float MarkError(float pixelsAcross);

void DrawGroundPicture(const GroundProjection& ground, SDL_Renderer* renderer, SDL_Surface* picture,
                       const SDL_Rect& source, const GroundArea& area, Color color, BlendMode blend, float maxError);

}  // namespace Engine
