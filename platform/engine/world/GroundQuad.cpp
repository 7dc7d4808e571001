/*
 * Draws a flat picture by one of two routes. Lying level and unturned under a camera that
 * GroundProjection accepts, it becomes an axis-aligned ground rectangle for DrawGroundPicture;
 * otherwise its four transformed corners go to DrawClippedPolygon. Without a sprite it takes the
 * second route as a plain coloured polygon.
 */
#include "platform/engine/world/GroundQuad.h"

#include <SDL.h>

#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/Textures.h"
#include "platform/engine/world/ClippedPolygon.h"
#include "platform/engine/world/GroundStrips.h"

namespace Engine {

void GroundQuad::Draw(const Camera& camera, SDL_Renderer* renderer) {
  const Transform& t = GetTransform();
  const Quaternion turn = t.Rotation();
  const Vector3 scale = t.LossyScale(), at = t.Position();
  const GroundProjection ground(camera, at.y);
  // Lying flat and unturned, it is a ground rectangle: strips, or one copy
  // when small, instead of the software renderer's slow triangles.
  if (sprite && ground.Valid() && std::abs((turn * Vector3::Right()).x - 1) < 1e-4f &&
      std::abs((turn * Vector3::Forward()).z - 1) < 1e-4f) {
    // The absolute scale keeps the rectangle's low edges below its high ones, as DrawGroundPicture
    // requires.
    const float hx = size.x * std::abs(scale.x) / 2, hz = size.y * std::abs(scale.z) / 2;
    const float across = 2 * hx * camera.PixelsPerUnit(camera.WorldToView(at).z);
    DrawGroundPicture(ground, renderer, sprite->Surface(), {0, 0, sprite->Width(), sprite->Height()},
                      {at.x - hx, at.z - hz, at.x + hx, at.z + hz}, color, BlendMode::Alpha, MarkError(across));
    return;
  }
  const float hx = size.x / 2, hz = size.y / 2;
  // The corners run around the outline, as the triangle fan needs, with v = 0 on the +z side.
  const WorldVertex corners[4] = {{t.TransformPoint({-hx, 0, -hz}), {0, 1}},
                                  {t.TransformPoint({hx, 0, -hz}), {1, 1}},
                                  {t.TransformPoint({hx, 0, hz}), {1, 0}},
                                  {t.TransformPoint({-hx, 0, hz}), {0, 0}}};
  SDL_Texture* texture = sprite ? TextureFor(renderer, sprite->Surface()) : nullptr;
  // A null texture would draw as a solid colour, so a sprite whose texture is not available draws
  // nothing.
  if (sprite && !texture) return;
  DrawClippedPolygon(camera, renderer, texture, corners, 4, color);
}

}  // namespace Engine
