#include "platform/engine/Textures.h"

#include <SDL.h>

#include <map>

namespace Engine {
namespace {
struct Entry {
  SDL_Renderer* renderer;
  SDL_Texture* texture;
};
std::map<SDL_Surface*, Entry>& Cache() {
  static std::map<SDL_Surface*, Entry> cache;
  return cache;
}
}  // namespace

SDL_Texture* TextureFor(SDL_Renderer* renderer, SDL_Surface* surface) {
  if (!renderer || !surface) return nullptr;
  auto& cache = Cache();
  auto it = cache.find(surface);
  if (it != cache.end() && it->second.renderer == renderer) return it->second.texture;
  if (it != cache.end()) {
    SDL_DestroyTexture(it->second.texture);
    cache.erase(it);
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  cache[surface] = {renderer, texture};
  return texture;
}

void ForgetSurface(SDL_Surface* surface) {
  auto& cache = Cache();
  auto it = cache.find(surface);
  if (it == cache.end()) return;
  SDL_DestroyTexture(it->second.texture);
  cache.erase(it);
}

void ReleaseTextures() {
  for (auto& [surface, entry] : Cache()) SDL_DestroyTexture(entry.texture);
  Cache().clear();
}

}  // namespace Engine
