/*
 * Loads a picture file into a 32-bit ARGB surface and owns that surface for the sprite's lifetime.
 */
#include "platform/engine/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

#include "platform/engine/Textures.h"

namespace Engine {

Sprite::Sprite(SDL_Surface* surface) : surface_(surface) {
  if (!surface_) throw std::invalid_argument("Sprite: no surface");
}

Sprite::~Sprite() {
  // Textures are cached under the surface's address, so they go before it is freed; a later
  // surface at that address would otherwise get the old picture.
  ForgetSurface(surface_);
  SDL_FreeSurface(surface_);
}

std::shared_ptr<Sprite> Sprite::FromFile(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) throw std::runtime_error("cannot read picture " + path + ": " + IMG_GetError());
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!converted) throw std::runtime_error("cannot convert picture " + path + ": " + SDL_GetError());
  return std::make_shared<Sprite>(converted);
}

int Sprite::Width() const { return surface_->w; }
int Sprite::Height() const { return surface_->h; }

}  // namespace Engine
