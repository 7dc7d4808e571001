#pragma once

#include "platform/engine/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

class Camera;

struct WorldVertex {
  Vector3 position;
  Vector2 uv;
};

// The most corners a convex polygon may have here.
inline constexpr int kMaxPolygonCorners = 8;

// Draws a convex world polygon through SDL's geometry, cut at the camera's
// near plane so a polygon reaching behind the camera keeps its visible part.
void DrawClippedPolygon(const Camera& camera, SDL_Renderer* renderer, SDL_Texture* texture, const WorldVertex* corners,
                        int count, Color color);

}  // namespace Engine
