#include "platform/engine/Textures.h"

#include <SDL.h>

#include <cstdint>
#include <utility>
#include <unordered_map>

namespace Engine {
namespace {

struct Entry {
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  SDL_Texture* mirrored = nullptr;
};

std::unordered_map<SDL_Surface*, Entry>& Cache() {
  static std::unordered_map<SDL_Surface*, Entry> cache;
  return cache;
}

void Destroy(Entry& e) {
  if (e.texture) SDL_DestroyTexture(e.texture);
  if (e.mirrored) SDL_DestroyTexture(e.mirrored);
  e = {};
}

SDL_Texture* MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

SDL_Texture* MakeMirrored(SDL_Renderer* renderer, SDL_Surface* surface) {
  SDL_Surface* copy = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!copy) return nullptr;
  SDL_LockSurface(copy);
  for (int y = 0; y < copy->h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(copy->pixels) + y * copy->pitch);
    for (int l = 0, r = copy->w - 1; l < r; ++l, --r) std::swap(row[l], row[r]);
  }
  SDL_UnlockSurface(copy);
  SDL_Texture* texture = MakeTexture(renderer, copy);
  SDL_FreeSurface(copy);
  return texture;
}

// The surface's entry for this renderer, emptied if it was made for another.
Entry& EntryFor(SDL_Renderer* renderer, SDL_Surface* surface) {
  Entry& e = Cache()[surface];
  if (e.renderer != renderer) {
    Destroy(e);
    e.renderer = renderer;
  }
  return e;
}

}  // namespace

SDL_Texture* TextureFor(SDL_Renderer* renderer, SDL_Surface* surface) {
  if (!renderer || !surface) return nullptr;
  Entry& e = EntryFor(renderer, surface);
  if (!e.texture) e.texture = MakeTexture(renderer, surface);
  return e.texture;
}

SDL_Texture* MirroredTextureFor(SDL_Renderer* renderer, SDL_Surface* surface) {
  if (!renderer || !surface) return nullptr;
  Entry& e = EntryFor(renderer, surface);
  if (!e.mirrored) e.mirrored = MakeMirrored(renderer, surface);
  return e.mirrored;
}

void ForgetSurface(SDL_Surface* surface) {
  auto& cache = Cache();
  auto it = cache.find(surface);
  if (it == cache.end()) return;
  Destroy(it->second);
  cache.erase(it);
}

void ReleaseTextures() {
  for (auto& [surface, entry] : Cache()) Destroy(entry);
  Cache().clear();
}

}  // namespace Engine
