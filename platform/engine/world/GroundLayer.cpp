/*
 * Places the sprite's whole picture on the ground plane at the object's height, with the area
 * shifted by the object's position, and leaves clipping and perspective to DrawGroundPicture at
 * half a pixel of tolerance.
 */
#include "platform/engine/world/GroundLayer.h"

#include <SDL.h>

#include "platform/engine/Camera.h"
#include "platform/engine/world/GroundStrips.h"

namespace Engine {

void GroundLayer::Draw(const Camera& camera, SDL_Renderer* renderer) {
  if (!sprite) return;
  const Vector3 p = GetTransform().Position();
  const SDL_Rect source{0, 0, sprite->Width(), sprite->Height()};
  DrawGroundPicture(GroundProjection(camera, p.y), renderer, sprite->Surface(), source,
                    {p.x + area.x, p.z + area.y, p.x + area.xMax(), p.z + area.yMax()}, color,
                    opaque ? BlendMode::Opaque : BlendMode::Alpha, 0.5f);
}

}  // namespace Engine
