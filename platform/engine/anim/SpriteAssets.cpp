/*
 * Supplies sprites at once, either by waiting for an asset to load or by painting one pixel by
 * pixel. SoftDotSprite goes through PaintSprite and shares its result while somebody still holds
 * it. LoadSpriteNow can return null, so its callers need a fallback.
 */
#include "platform/engine/anim/SpriteAssets.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Assets.h"
#include "platform/engine/Log.h"

namespace Engine {

std::shared_ptr<Sprite> LoadSpriteNow(const std::string& address) {
  if (!Assets::Knows(address)) {
    Log::Warning("no picture at " + address);
    return nullptr;
  }
  LoadHandle handle = Assets::LoadAsync(address);
  // Blocks until the load ends, because the result is read on the next line.
  Assets::WaitForCompletion(handle);
  auto sprite = handle.ResultAs<Sprite>();
  if (!sprite) Log::Warning("the picture at " + address + " could not be loaded");
  return sprite;
}

std::shared_ptr<Sprite> PaintSprite(int size, const std::function<Color(float u, float v)>& shade) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* pixels = static_cast<Uint32*>(s->pixels);
  const float half = static_cast<float>(size) / 2;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Samples at pixel centres: with size 32, x = 0 gives u = (0.5 - 16) / 16 = -0.97 and x = 31
      // gives +0.97. Row 0 is the top, so v grows downwards.
      const Color c = shade((static_cast<float>(x) + 0.5f - half) / half, (static_cast<float>(y) + 0.5f - half) / half);
      // The pitch is in bytes, and dividing by 4 turns it into 32-bit pixels.
      pixels[y * s->pitch / 4 + x] = SDL_MapRGBA(s->format, c.R8(), c.G8(), c.B8(), c.A8());
    }
  }
  return std::make_shared<Sprite>(s);
}

std::shared_ptr<Sprite> SoftDotSprite() {
  // The weak pointer keeps no picture alive: once the last user lets go, the next call paints a
  // new one.
  static std::weak_ptr<Sprite> cached;
  if (auto alive = cached.lock()) return alive;
  auto dot = PaintSprite(32, [](float u, float v) {
    const float d = std::sqrt(u * u + v * v);
    const float a = std::clamp(1 - d, 0.0f, 1.0f);
    // An S-curve that is flat at both ends: alpha is 1 in the centre, 0.5 halfway out and 0 from
    // the rim on.
    return Color(1, 1, 1, a * a * (3 - 2 * a));
  });
  cached = dot;
  return dot;
}

}  // namespace Engine
