#include "platform/engine/Textures.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <utility>
#include <unordered_map>

namespace Engine {
namespace {

struct Entry {
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
};

std::unordered_map<SDL_Surface*, Entry>& Cache() {
  static std::unordered_map<SDL_Surface*, Entry> cache;
  return cache;
}

void Destroy(Entry& e) {
  if (e.texture) SDL_DestroyTexture(e.texture);
  e = {};
}

SDL_Texture* MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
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

struct SizedKey {
  SDL_Surface* surface;
  int x, y, w, h, width, height;
  unsigned tint;
  bool mirrored;
  bool operator==(const SizedKey&) const = default;
};

struct SizedHash {
  std::size_t operator()(const SizedKey& k) const {
    std::size_t h = std::hash<const void*>()(k.surface);
    for (const int v : {k.x, k.y, k.w, k.h, k.width, k.height, static_cast<int>(k.tint), k.mirrored ? 1 : 0}) {
      h = h * 1000003u ^ static_cast<std::size_t>(v);
    }
    return h;
  }
};

struct Sized {
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  SDL_Rect covered{};  // the part of the sized picture left once its clear margins are cut
  long long lastUse = 0;
};

// Sized textures not drawn for this many frames go; past the budget, all not
// drawn in the last frame do. A look is only made when asked for again in the
// next frame, so what changes every frame (a fading particle) costs nothing.
constexpr long long kSizedKeepFrames = 120;
constexpr std::size_t kSizedBudgetPixels = 12u << 20;

struct SizedCache {
  std::unordered_map<SizedKey, Sized, SizedHash> entries;
  std::size_t pixels = 0;
  long long frame = 0;
};

SizedCache& Sizes() {
  static SizedCache cache;
  return cache;
}

std::uint32_t* Row(SDL_Surface* s, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
}

// The smallest rectangle holding every pixel that is not fully clear.
SDL_Rect Covered(SDL_Surface* s) {
  int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
  for (int y = 0; y < s->h; ++y) {
    const std::uint32_t* row = Row(s, y);
    for (int x = 0; x < s->w; ++x) {
      if ((row[x] >> 24) == 0) continue;
      x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
  }
  return x1 < 0 ? SDL_Rect{0, 0, 1, 1} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// Scaled smoothly, mirrored, tinted and cut to what is not clear: a unit's
// cell is mostly margin, and every pixel of a copy costs, clear or not.
SDL_Texture* MakeSized(SDL_Renderer* renderer, SDL_Surface* surface, const SizedKey& k, SDL_Rect& covered) {
  SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(0, k.w, k.h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, k.width, k.height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Texture* texture = nullptr;
  SDL_Rect from{k.x, k.y, k.w, k.h};
  if (part && out && SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE) == 0 &&
      SDL_BlitSurface(surface, &from, part, nullptr) == 0 && SDL_SoftStretchLinear(part, nullptr, out, nullptr) == 0) {
    const unsigned m[4] = {k.tint >> 24, (k.tint >> 16) & 0xFF, (k.tint >> 8) & 0xFF, k.tint & 0xFF};  // r g b a
    for (int y = 0; y < out->h; ++y) {
      std::uint32_t* row = Row(out, y);
      if (k.mirrored) std::reverse(row, row + out->w);
      if (k.tint == 0xFFFFFFFFu) continue;
      for (int x = 0; x < out->w; ++x) {
        const std::uint32_t p = row[x];
        const auto scaled = [&](int shift, unsigned mod) { return (((p >> shift) & 0xFF) * mod / 255) << shift; };
        row[x] = scaled(24, m[3]) | scaled(16, m[0]) | scaled(8, m[1]) | scaled(0, m[2]);
      }
    }
    covered = Covered(out);
    SDL_Surface* cut = SDL_CreateRGBSurfaceWithFormatFrom(Row(out, covered.y) + covered.x, covered.w, covered.h, 32,
                                                          out->pitch, SDL_PIXELFORMAT_ARGB8888);
    if (cut) {
      texture = MakeTexture(renderer, cut);
      SDL_FreeSurface(cut);
    }
  }
  SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
  if (part) SDL_FreeSurface(part);
  if (out) SDL_FreeSurface(out);
  return texture;
}

void DropSized(std::unordered_map<SizedKey, Sized, SizedHash>::iterator it) {
  auto& cache = Sizes();
  if (it->second.texture) {
    SDL_DestroyTexture(it->second.texture);
    cache.pixels -= static_cast<std::size_t>(it->second.covered.w) * static_cast<std::size_t>(it->second.covered.h);
  }
  cache.entries.erase(it);
}

}  // namespace

SDL_Texture* SizedTextureFor(SDL_Renderer* renderer, SDL_Surface* surface, const SDL_Rect& source, bool mirrored,
                             int width, int height, unsigned tint, SDL_Rect& covered) {
  if (!renderer || !surface || width <= 0 || height <= 0 || source.w <= 0 || source.h <= 0) return nullptr;
  auto& cache = Sizes();
  const SizedKey key{surface, source.x, source.y, source.w, source.h, width, height, tint, mirrored};
  auto [it, added] = cache.entries.try_emplace(key);
  Sized& e = it->second;
  e.lastUse = cache.frame;
  // A tinted look seen once (a fading particle) is not worth making; an
  // untinted one (a unit's frame, a building) is made at once, so the first
  // frame drawn looks like every later one (headless shots draw just that one).
  constexpr unsigned kUntinted = 0xFFFFFFFFu;
  if (added && tint != kUntinted) return nullptr;
  const auto pixels = [&e] { return static_cast<std::size_t>(e.covered.w) * static_cast<std::size_t>(e.covered.h); };
  if (e.texture && e.renderer != renderer) {
    SDL_DestroyTexture(e.texture);
    e.texture = nullptr;
    cache.pixels -= pixels();
  }
  if (!e.texture) {
    e.renderer = renderer;
    e.texture = MakeSized(renderer, surface, key, e.covered);
    if (e.texture) cache.pixels += pixels();
  }
  covered = e.covered;
  return e.texture;
}

void AgeSizedTextures() {
  auto& cache = Sizes();
  const bool over = cache.pixels > kSizedBudgetPixels;
  for (auto it = cache.entries.begin(); it != cache.entries.end();) {
    const long long idle = cache.frame - it->second.lastUse;
    auto next = std::next(it);
    const bool made = it->second.texture != nullptr;
    if (idle > (made ? kSizedKeepFrames : 0) || (over && idle > 0)) DropSized(it);
    it = next;
  }
  ++cache.frame;
}

SDL_Texture* TextureFor(SDL_Renderer* renderer, SDL_Surface* surface) {
  if (!renderer || !surface) return nullptr;
  Entry& e = EntryFor(renderer, surface);
  if (!e.texture) e.texture = MakeTexture(renderer, surface);
  return e.texture;
}

void ForgetSurface(SDL_Surface* surface) {
  auto& sizes = Sizes().entries;
  for (auto it = sizes.begin(); it != sizes.end();) {
    auto next = std::next(it);
    if (it->first.surface == surface) DropSized(it);
    it = next;
  }
  auto& cache = Cache();
  auto it = cache.find(surface);
  if (it == cache.end()) return;
  Destroy(it->second);
  cache.erase(it);
}

void ReleaseTextures() {
  for (auto& [surface, entry] : Cache()) Destroy(entry);
  Cache().clear();
  for (auto& [key, sized] : Sizes().entries) {
    if (sized.texture) SDL_DestroyTexture(sized.texture);
  }
  Sizes().entries.clear();
  Sizes().pixels = 0;
}

}  // namespace Engine
