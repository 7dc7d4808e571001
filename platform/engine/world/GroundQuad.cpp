#include "platform/engine/world/GroundQuad.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Textures.h"
#include "platform/engine/world/ClippedPolygon.h"

namespace Engine {

void GroundQuad::Draw(const Camera& camera, SDL_Renderer* renderer) {
  const Transform& t = GetTransform();
  const float hx = size.x / 2, hz = size.y / 2;
  const WorldVertex corners[4] = {{t.TransformPoint({-hx, 0, -hz}), {0, 1}},
                                  {t.TransformPoint({hx, 0, -hz}), {1, 1}},
                                  {t.TransformPoint({hx, 0, hz}), {1, 0}},
                                  {t.TransformPoint({-hx, 0, hz}), {0, 0}}};
  SDL_Texture* texture = sprite ? TextureFor(renderer, sprite->Surface()) : nullptr;
  if (sprite && !texture) return;
  DrawClippedPolygon(camera, renderer, texture, corners, 4, color);
}

}  // namespace Engine
