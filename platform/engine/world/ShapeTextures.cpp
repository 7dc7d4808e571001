/*
 * Paints round pictures pixel by pixel and keeps each in a static map under the values that shaped
 * it, so asking again returns the same surface. The maps own the surfaces: callers borrow the
 * pointer and must not free it. Nothing is dropped from the maps, so each distinct key costs
 * memory until the program ends.
 */
#include "platform/engine/world/ShapeTextures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <utility>

namespace Engine::ShapeTextures {
namespace {

constexpr int kSmallest = 16, kLargest = 256;

struct FreeSurface {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

// paint(d, radius) answers the colour d pixels from the centre.
template <class Paint>
SDL_Surface* Draw(int size, Paint paint) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  // The radius stops half a pixel short so that the rim fades out inside the picture: at size 16
  // it is 7.5, with full alpha up to d = 7 and none from d = 8.
  const float half = static_cast<float>(size) / 2, radius = half - 0.5f;
  for (int y = 0; y < size; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < size; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - half, dy = static_cast<float>(y) + 0.5f - half;
      const float d = std::sqrt(dx * dx + dy * dy);
      Color c = paint(d, radius);
      c.a *= std::clamp(radius - d + 0.5f, 0.0f, 1.0f);  // the smooth rim
      row[x] = (std::uint32_t{c.A8()} << 24) | (std::uint32_t{c.R8()} << 16) | (std::uint32_t{c.G8()} << 8) | c.B8();
    }
  }
  return s;
}

template <class Key>
using Kept = std::map<Key, std::unique_ptr<SDL_Surface, FreeSurface>>;

template <class Key, class Make>
SDL_Surface* Keep(Kept<Key>& kept, const Key& key, Make make) {
  auto& slot = kept[key];
  // A failed creation leaves the slot null, so the next call with that key tries again.
  if (!slot) slot.reset(make());
  return slot.get();
}

std::uint32_t Pack(Color c) {
  return (std::uint32_t{c.R8()} << 24) | (std::uint32_t{c.G8()} << 16) | (std::uint32_t{c.B8()} << 8) | c.A8();
}

}  // namespace

int SizeFor(float pixelsAcross) {
  // Doubles from the smallest size: 40 pixels gives 64, and anything above 128 gives 256.
  int size = kSmallest;
  while (size < kLargest && static_cast<float>(size) < pixelsAcross) size *= 2;
  return size;
}

SDL_Surface* Disc(int size) {
  static Kept<int> kept;
  return Keep(kept, size, [size] { return Draw(size, [](float, float) { return Color::White(); }); });
}

SDL_Surface* Ring(float innerShare, int size) {
  static Kept<std::pair<long, int>> kept;
  // The picture is drawn from the rounded step, not the raw share, so one key means one picture:
  // 0.5 and 0.501 both give step 32.
  const long step = std::lround(std::clamp(innerShare, 0.0f, 1.0f) * 64);
  return Keep(kept, std::pair{step, size}, [step, size] {
    return Draw(size, [step](float d, float radius) {
      Color c = Color::White();
      // Alpha rises over one pixel across the hole's edge. At size 64 and step 32 the edge is at
      // 15.75, so it runs from 0 at 15.25 to 1 at 16.25.
      c.a = std::clamp(d - static_cast<float>(step) / 64 * radius + 0.5f, 0.0f, 1.0f);
      return c;
    });
  });
}

SDL_Surface* Gradient(Color centre, Color edge, int size) {
  static Kept<std::tuple<std::uint32_t, std::uint32_t, int>> kept;
  return Keep(kept, std::tuple{Pack(centre), Pack(edge), size}, [centre, edge, size] {
    return Draw(size, [centre, edge](float d, float radius) { return Color::Lerp(centre, edge, d / radius); });
  });
}

}  // namespace Engine::ShapeTextures
