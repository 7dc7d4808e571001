/*
 * Turns a convex world polygon into a triangle list for SDL. The corners go to view space, are cut
 * at the near plane and are then projected to screen pixels, all in stack arrays sized from
 * kMaxPolygonCorners. The cut has to come before projection, since a point at or behind the eye
 * has no usable place on the screen.
 */
#include "platform/engine/world/ClippedPolygon.h"

#include <SDL.h>

#include "platform/engine/Camera.h"
#include "platform/engine/world/Drawing.h"

namespace Engine {
namespace {

// Cuts a convex polygon in view space (z ahead) at z = near, keeping the part
// in front; answers how many corners are left. `out` takes count + 1.
int ClipToNearPlane(const WorldVertex* in, int count, float near, WorldVertex* out) {
  int n = 0;
  for (int i = 0; i < count; ++i) {
    const WorldVertex& a = in[i];
    const WorldVertex& b = in[(i + 1) % count];
    const bool aIn = a.position.z >= near, bIn = b.position.z >= near;
    if (aIn) out[n++] = a;
    if (aIn != bIn) {
      // The edge crosses the plane, so its two depths differ and the divisor is not zero. With
      // near 1, a at z 0 and b at z 4, t is 0.25.
      const float t = (near - a.position.z) / (b.position.z - a.position.z);
      out[n++] = {Vector3::Lerp(a.position, b.position, t), Vector2::Lerp(a.uv, b.uv, t)};
    }
  }
  return n;
}

}  // namespace

void DrawClippedPolygon(const Camera& camera, SDL_Renderer* renderer, SDL_Texture* texture, const WorldVertex* corners,
                        int count, Color color) {
  if (count < 3 || count > kMaxPolygonCorners) return;
  WorldVertex view[kMaxPolygonCorners], clipped[kMaxPolygonCorners + 1];
  for (int i = 0; i < count; ++i) view[i] = {camera.WorldToView(corners[i].position), corners[i].uv};
  const int n = ClipToNearPlane(view, count, camera.nearClip, clipped);
  if (n < 3) return;
  SDL_Vertex vertices[kMaxPolygonCorners + 1];
  const SDL_Color tint{color.R8(), color.G8(), color.B8(), color.A8()};
  for (int i = 0; i < n; ++i) {
    const Vector3 s = camera.ViewToScreen(clipped[i].position);
    vertices[i] = {{s.x, RowOfScreenY(s.y)}, tint, {clipped[i].uv.x, clipped[i].uv.y}};
  }
  // One cut adds at most one corner to a convex polygon, so eight become nine, and their fan of
  // seven triangles takes 21 indices.
  int indices[3 * (kMaxPolygonCorners - 1)];
  int k = 0;
  for (int i = 1; i + 1 < n; ++i) {
    indices[k++] = 0;
    indices[k++] = i;
    indices[k++] = i + 1;
  }
  if (texture) ApplyLook(texture, Color::White(), BlendMode::Alpha);
  // Geometry without a texture blends by the renderer's draw mode, not by a texture's.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer, texture, vertices, n, indices, k);
}

}  // namespace Engine
