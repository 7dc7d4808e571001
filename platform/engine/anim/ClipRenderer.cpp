/*
 * During a fade, swaps the outgoing cell and a reduced alpha into the sprite's own fields, draws,
 * and restores both.
 */
#include "platform/engine/anim/ClipRenderer.h"

namespace Engine {

void ClipRenderer::Draw(const Camera& camera, SDL_Renderer* renderer) {
  if (fadingWeight > 0) {
    const PixelRect current = frame;
    const Color full = color;
    frame = fadingFrame;
    color.a = full.a * fadingWeight;
    SpriteRenderer::Draw(camera, renderer);
    frame = current;
    color = full;
  }
  SpriteRenderer::Draw(camera, renderer);
}

}  // namespace Engine
