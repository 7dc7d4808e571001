#include "platform/engine/world/Drawing.h"

#include <SDL.h>

#include "platform/engine/Screen.h"

namespace Engine {
namespace {

SDL_BlendMode ToSdl(BlendMode blend) { return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

}  // namespace

void ApplyLook(SDL_Texture* texture, Color color, BlendMode blend) {
  SDL_SetTextureColorMod(texture, color.R8(), color.G8(), color.B8());
  SDL_SetTextureAlphaMod(texture, color.A8());
  SDL_SetTextureBlendMode(texture, ToSdl(blend));
}

void ApplyFill(SDL_Renderer* renderer, Color color, BlendMode blend) {
  SDL_SetRenderDrawColor(renderer, color.R8(), color.G8(), color.B8(), color.A8());
  SDL_SetRenderDrawBlendMode(renderer, ToSdl(blend));
}

float RowOfScreenY(float screenY) { return static_cast<float>(Screen::Height()) - screenY; }

}  // namespace Engine
