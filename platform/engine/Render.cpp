#include "platform/engine/Render.h"

#include <SDL.h>

namespace Engine {

void DrawFrame(SDL_Renderer* renderer) {
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
}

}  // namespace Engine
