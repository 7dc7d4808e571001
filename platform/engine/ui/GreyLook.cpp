/*
 * Makes grey copies of sprite surfaces and hands out textures for them. A request looks the sprite
 * up by address, converts its pixels once on a miss and lets the shared texture cache turn the
 * stored surface into a texture. Weak references tell when a sprite has gone, and dead entries are
 * swept on the next miss.
 */
#include "platform/engine/ui/GreyLook.h"

#include <SDL.h>

#include <map>

#include "platform/engine/Sprite.h"
#include "platform/engine/TextRender.h"
#include "platform/engine/Textures.h"

namespace Engine {
namespace {

// The surface is reported to the texture cache before it is freed, while its pointer is still
// valid.
struct SurfaceFree {
  void operator()(SDL_Surface* s) const {
    ForgetSurface(s);
    SDL_FreeSurface(s);
  }
};

// The weak reference guards the raw pointer key without keeping the sprite alive.
struct Entry {
  std::weak_ptr<Sprite> sprite;
  std::unique_ptr<SDL_Surface, SurfaceFree> grey;
};

// Never destroyed: the texture cache it reports to may be gone at exit.
std::map<const Sprite*, Entry>& Cache() {
  static auto* cache = new std::map<const Sprite*, Entry>;
  return *cache;
}

// Works on a converted copy, so the source keeps its colours and the shifts below can rely on one
// pixel layout. Alpha is carried over unchanged.
SDL_Surface* MakeGrey(SDL_Surface* source) {
  SDL_Surface* out = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!out) return nullptr;
  SDL_LockSurface(out);
  for (int y = 0; y < out->h; ++y) {
    // Rows are stepped by pitch in bytes, since a row may be padded beyond its pixels.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
    for (int x = 0; x < out->w; ++x) {
      const Uint32 p = row[x];
      const Color g = Greyed({static_cast<float>((p >> 16) & 0xFF) / 255.0f,
                              static_cast<float>((p >> 8) & 0xFF) / 255.0f, static_cast<float>(p & 0xFF) / 255.0f, 1});
      row[x] = (p & 0xFF000000u) | (Uint32{g.R8()} << 16) | (Uint32{g.G8()} << 8) | g.B8();
    }
  }
  SDL_UnlockSurface(out);
  return out;
}

}  // namespace

SDL_Texture* GreyTextureFor(SDL_Renderer* renderer, const std::shared_ptr<Sprite>& sprite) {
  if (!sprite || !sprite->Surface()) return nullptr;
  auto& cache = Cache();
  auto it = cache.find(sprite.get());
  // A new sprite can be allocated at the address of a dead one. The lock then differs from the
  // asked sprite and the entry is rebuilt.
  if (it == cache.end() || it->second.sprite.lock() != sprite) {
    // Sprites that have gone take their grey copies with them.
    for (auto old = cache.begin(); old != cache.end();) old = old->second.sprite.expired() ? cache.erase(old) : ++old;
    Entry entry{sprite, std::unique_ptr<SDL_Surface, SurfaceFree>(MakeGrey(sprite->Surface()))};
    it = cache.insert_or_assign(sprite.get(), std::move(entry)).first;
  }
  return TextureFor(renderer, it->second.grey.get());
}

}  // namespace Engine
