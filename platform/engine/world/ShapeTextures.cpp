#include "platform/engine/world/ShapeTextures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>

namespace Engine::ShapeTextures {
namespace {

constexpr int kSize = 256;
constexpr float kRadius = kSize / 2.0f - 1;

struct FreeSurface {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

// paint(d) answers the colour at d, the distance from the centre over the radius.
template <class Paint>
SDL_Surface* Draw(Paint paint) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  for (int y = 0; y < kSize; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < kSize; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - kSize / 2.0f, dy = static_cast<float>(y) + 0.5f - kSize / 2.0f;
      const float d = std::sqrt(dx * dx + dy * dy);
      Color c = paint(d / kRadius);
      c.a *= std::clamp(kRadius - d + 0.5f, 0.0f, 1.0f);  // the smooth rim
      row[x] = (std::uint32_t{c.A8()} << 24) | (std::uint32_t{c.R8()} << 16) | (std::uint32_t{c.G8()} << 8) | c.B8();
    }
  }
  return s;
}

using Kept = std::map<std::uint64_t, std::unique_ptr<SDL_Surface, FreeSurface>>;

template <class Make>
SDL_Surface* Keep(Kept& kept, std::uint64_t key, Make make) {
  auto& slot = kept[key];
  if (!slot) slot.reset(make());
  return slot.get();
}

std::uint64_t Pack(Color c) {
  return (std::uint64_t{c.R8()} << 24) | (std::uint64_t{c.G8()} << 16) | (std::uint64_t{c.B8()} << 8) | c.A8();
}

}  // namespace

SDL_Surface* Disc() {
  static Kept kept;
  return Keep(kept, 0, [] { return Draw([](float) { return Color::White(); }); });
}

SDL_Surface* Ring(float innerShare) {
  static Kept kept;
  const auto step = static_cast<std::uint64_t>(std::lround(std::clamp(innerShare, 0.0f, 1.0f) * 64));
  return Keep(kept, step, [step] {
    const float inner = static_cast<float>(step) / 64 * kRadius;
    return Draw([inner](float d) {
      Color c = Color::White();
      c.a = std::clamp(d * kRadius - inner + 0.5f, 0.0f, 1.0f);
      return c;
    });
  });
}

SDL_Surface* Gradient(Color centre, Color edge) {
  static Kept kept;
  const std::uint64_t key = (Pack(centre) << 32) | Pack(edge);
  return Keep(kept, key,
              [centre, edge] { return Draw([centre, edge](float d) { return Color::Lerp(centre, edge, d); }); });
}

}  // namespace Engine::ShapeTextures
