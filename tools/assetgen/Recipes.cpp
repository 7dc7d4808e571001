/*
 * Turns a JSON recipe into a PNG. MakePicture checks the size, picks a signed distance function
 * for the shape and a colour for the top and bottom rows, then computes each pixel on its own: the
 * row decides the colour and the distance decides the alpha. Nothing is kept between calls.
 */
#include "Recipes.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

struct Rgba {
  float r = 1, g = 1, b = 1, a = 1;
};

// A missing key or a string of the wrong length gives the fallback, so a recipe may leave colours
// out.
Rgba ParseColour(const nlohmann::json& recipe, const char* key, Rgba fallback) {
  if (!recipe.contains(key)) return fallback;
  const std::string hex = recipe[key].get<std::string>();
  if (hex.size() != 7 && hex.size() != 9) return fallback;
  auto byte = [&](std::size_t at) { return static_cast<float>(std::stoi(hex.substr(at, 2), nullptr, 16)) / 255.0f; };
  return {byte(1), byte(3), byte(5), hex.size() == 9 ? byte(7) : 1.0f};
}

// Coverage of a shape at a pixel from its signed distance (negative inside), smoothed over one pixel.
float Cover(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

// Signed distance of the shape (in pixels) at the pixel centre (x, y), y down.
using Shape = std::function<float(float, float)>;

Shape ShapeOf(const nlohmann::json& r, int w, int h) {
  const std::string shape = r.value("shape", "rect");
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  const float cx = fw / 2, cy = fh / 2, radius = std::min(fw, fh) / 2;
  // The edge sits half a pixel inside the box so that its smoothing fits too. At 64 by 64 it lies
  // 31.5 from the centre, and Cover reaches 0 at 32.
  if (shape == "circle") return [=](float x, float y) { return std::hypot(x - cx, y - cy) - (radius - 0.5f); };
  return [](float, float) { return -1.0f; };  // rect: everything inside
}

}  // namespace

bool MakePicture(const nlohmann::json& r, const std::string& path) {
  const auto size = r.value("size", std::vector<int>{64, 64});
  // The cap keeps a mistyped size from asking for a huge surface; a recipe without a size gets 64
  // by 64.
  if (size.size() != 2 || size[0] <= 0 || size[1] <= 0 || size[0] > 4096 || size[1] > 4096) return false;
  const int w = size[0], h = size[1];
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!s) return false;
  const Shape shape = ShapeOf(r, w, h);
  const Rgba top = ParseColour(r, "color", {1, 1, 1, 1});
  // Falling back to the top colour makes a recipe with one colour a flat fill.
  const Rgba bottom = ParseColour(r, "color2", top);
  auto* px = static_cast<std::uint32_t*>(s->pixels);
  for (int y = 0; y < h; ++y) {
    // Dividing by h - 1 lets the last row reach the bottom colour exactly: row 63 of 64 gives 1. A
    // single row keeps the top colour.
    const float t = h > 1 ? static_cast<float>(y) / static_cast<float>(h - 1) : 0;
    const Rgba fill{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t,
                    top.a + (bottom.a - top.a) * t};
    for (int x = 0; x < w; ++x) {
      const float d = shape(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      const float inside = Cover(d);
      const Rgba& c = fill;
      const float a = c.a * inside;
      auto to8 = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
      // Pitch counts bytes and may include padding, so rows are stepped by it and not by w. Red
      // goes in the low byte and alpha in the high one, as ABGR8888 asks. Colour is not multiplied
      // by alpha, because PNG stores it straight.
      px[y * (s->pitch / 4) + x] = to8(c.r) | (to8(c.g) << 8) | (to8(c.b) << 16) | (to8(a) << 24);
    }
  }
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok) std::fprintf(stderr, "assetgen: %s\n", IMG_GetError());
  SDL_FreeSurface(s);
  return ok;
}
