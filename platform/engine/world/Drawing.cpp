/*
 * Sets SDL colour and blend state and copies pictures to the screen. On the software renderer
 * CopyPicture first asks for a copy already at the destination's size and tint; failing that, it
 * scales and tints the picture's texture while drawing. Colour, alpha and blend stay on a texture
 * after use, so both paths set them again right before their copy.
 */
#include "platform/engine/world/Drawing.h"

#include <SDL.h>

#include "platform/engine/Screen.h"
#include "platform/engine/Textures.h"

namespace Engine {
namespace {

// Copies bigger than this are not kept at their size: a building or a whole
// wall is well within it.
constexpr int kMostSizedPixels = 512 * 512;

SDL_BlendMode ToSdl(BlendMode blend) {
  switch (blend) {
    case BlendMode::Additive:
      return SDL_BLENDMODE_ADD;
    case BlendMode::Opaque:
      return SDL_BLENDMODE_NONE;
    case BlendMode::Alpha:
      break;
  }
  return SDL_BLENDMODE_BLEND;
}

bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Red takes the top byte and alpha the lowest: opaque red packs to 0xFF0000FF.
unsigned Pack(Color c) {
  return (unsigned{c.R8()} << 24) | (unsigned{c.G8()} << 16) | (unsigned{c.B8()} << 8) | unsigned{c.A8()};
}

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

void CopyPicture(SDL_Renderer* renderer, SDL_Surface* picture, const SDL_Rect& source, bool mirrored,
                 const SDL_Rect& dest, Color color, BlendMode blend, bool recurs) {
  // The cheap tests come first, so the renderer is queried just for small, blended, recurring
  // copies. The limit is on area, so 1024 by 256 still passes.
  if (recurs && blend != BlendMode::Opaque && dest.w * dest.h <= kMostSizedPixels && IsSoftware(renderer)) {
    SDL_Rect covered{};
    if (SDL_Texture* sized =
            SizedTextureFor(renderer, picture, source, mirrored, dest.w, dest.h, Pack(color), covered)) {
      // The tint went into the copy when it was requested; applying it here too would tint twice.
      ApplyLook(sized, Color::White(), blend);
      // The covered rectangle is relative to dest, so a copy holding a part of the picture lands
      // where that part belongs.
      const SDL_Rect part{dest.x + covered.x, dest.y + covered.y, covered.w, covered.h};
      SDL_RenderCopy(renderer, sized, nullptr, &part);
      return;
    }
  }
  SDL_Texture* texture = TextureFor(renderer, picture);
  if (!texture) return;
  ApplyLook(texture, color, blend);
  SDL_RenderCopyEx(renderer, texture, &source, &dest, 0, nullptr, mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

}  // namespace Engine
