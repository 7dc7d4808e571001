/*
 * Draws the logo pixel by pixel into an SDL surface and wraps it in a sprite, so no image file is
 * read. Each pixel starts as disc or transparent, then the gold shield overwrites it; null comes
 * back when the surface can't be created.
 */
#include "app/framework/LogoArt.h"

#include <SDL.h>

#include <cmath>

std::shared_ptr<Engine::Sprite> MakeLogoSprite() {
  constexpr int Size = 256;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, Size, Size, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  auto* pixels = static_cast<Uint32*>(s->pixels);
  const Uint32 clear = SDL_MapRGBA(s->format, 0, 0, 0, 0);
  const Uint32 disc = SDL_MapRGBA(s->format, 24, 34, 58, 255);
  const Uint32 gold = SDL_MapRGBA(s->format, 243, 201, 0, 255);
  for (int y = 0; y < Size; ++y) {
    for (int x = 0; x < Size; ++x) {
      const float dx = static_cast<float>(x) - Size / 2.0f, dy = static_cast<float>(y) - Size / 2.0f;
      Uint32 c = std::hypot(dx, dy) < Size / 2.0f ? disc : clear;
      // Shield: straight sides above, a point below; three merlons on top.
      const float half = y < 150 ? 70.0f : 70.0f * (1.0f - static_cast<float>(y - 150) / 60.0f);
      const bool body = y >= 70 && y < 210 && std::fabs(dx) < half;
      // The strip splits into 20-pixel columns numbered from its left edge, and columns 1 and 4
      // stay open: dx = -45 gives 25 / 20 = 1, so no gold.
      const bool merlon = y >= 50 && y < 70 && std::fabs(dx) < 70 && (static_cast<int>(dx + 70) / 20) % 3 != 1;
      if (body || merlon) c = gold;
      // pitch counts bytes, so a quarter of it is the row length in 32-bit pixels.
      pixels[y * (s->pitch / 4) + x] = c;
    }
  }
  return std::make_shared<Engine::Sprite>(s);
}
