#include "platform/engine/world/GroundLayer.h"

#include <SDL.h>

#include "platform/engine/Camera.h"
#include "platform/engine/Textures.h"
#include "platform/engine/world/Drawing.h"
#include "platform/engine/world/GroundStrips.h"

namespace Engine {

void GroundLayer::Draw(const Camera& camera, SDL_Renderer* renderer) {
  if (!sprite) return;
  SDL_Texture* texture = TextureFor(renderer, sprite->Surface());
  if (!texture) return;
  ApplyLook(texture, color, BlendMode::Alpha);
  if (opaque) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  const Vector3 p = GetTransform().Position();
  const SDL_Rect source{0, 0, sprite->Width(), sprite->Height()};
  DrawGroundTexture(GroundProjection(camera, p.y), renderer, texture, source,
                    {p.x + area.x, p.z + area.y, p.x + area.xMax(), p.z + area.yMax()});
}

}  // namespace Engine
