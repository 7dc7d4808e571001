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

constexpr float kPi = 3.14159265f;

struct Rgba {
  float r = 1, g = 1, b = 1, a = 1;
};

Rgba ParseColour(const nlohmann::json& recipe, const char* key, Rgba fallback) {
  if (!recipe.contains(key)) return fallback;
  const std::string hex = recipe[key].get<std::string>();
  if (hex.size() != 7 && hex.size() != 9) return fallback;
  auto byte = [&](std::size_t at) { return static_cast<float>(std::stoi(hex.substr(at, 2), nullptr, 16)) / 255.0f; };
  return {byte(1), byte(3), byte(5), hex.size() == 9 ? byte(7) : 1.0f};
}

// Coverage of a shape at a pixel from its signed distance (negative inside), smoothed over one pixel.
float Cover(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

float RoundRectDistance(float x, float y, float w, float h, float r) {
  const float qx = std::abs(x - w / 2) - (w / 2 - r);
  const float qy = std::abs(y - h / 2) - (h / 2 - r);
  const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

// Signed distance of the shape (in pixels) at the pixel centre (x, y), y down.
using Shape = std::function<float(float, float)>;

Shape ShapeOf(const nlohmann::json& r, int w, int h) {
  const std::string shape = r.value("shape", "rect");
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  const float cx = fw / 2, cy = fh / 2, radius = std::min(fw, fh) / 2;
  if (shape == "roundrect") {
    const float corner = r.value("radius", std::min(fw, fh) / 5);
    return [=](float x, float y) { return RoundRectDistance(x, y, fw, fh, corner); };
  }
  if (shape == "circle") return [=](float x, float y) { return std::hypot(x - cx, y - cy) - (radius - 0.5f); };
  if (shape == "ring") {
    const float t = r.value("thickness", radius / 4);
    return [=](float x, float y) { return std::abs(std::hypot(x - cx, y - cy) - (radius - t / 2 - 0.5f)) - t / 2; };
  }
  if (shape == "diamond") {
    return
        [=](float x, float y) { return (std::abs(x - cx) / cx + std::abs(y - cy) / cy - 1) * std::min(cx, cy) * 0.7f; };
  }
  if (shape == "arc") {  // a three-quarter ring (busy indicator)
    const float t = r.value("thickness", radius / 4);
    return [=](float x, float y) {
      const float ring = std::abs(std::hypot(x - cx, y - cy) - (radius - t / 2 - 0.5f)) - t / 2;
      const float angle = std::atan2(y - cy, x - cx);
      return angle > 0 && angle < kPi / 2 ? std::max(ring, 1.0f) : ring;
    };
  }
  if (shape == "bolt") {  // a lightning bolt made of two slanted bars
    return [=](float x, float y) {
      const float u = x / fw, v = y / fh;
      const bool upper = v < 0.55f && u > 0.3f + (0.55f - v) * 0.2f - 0.1f && u < 0.75f - v * 0.5f;
      const bool lower = v >= 0.45f && u > 0.25f + (1 - v) * 0.5f && u < 0.7f - (v - 0.45f) * 0.2f + 0.1f;
      return upper || lower ? -1.0f : 1.0f;
    };
  }
  if (shape == "fort") {  // the logo: a wall with battlements and a gate
    return [=](float x, float y) {
      const float u = x / fw, v = y / fh;
      const bool wall = v > 0.45f && v < 0.95f && u > 0.1f && u < 0.9f;
      const bool tower = v > 0.2f && v < 0.95f && ((u > 0.05f && u < 0.3f) || (u > 0.7f && u < 0.95f));
      const bool merlon = v > 0.35f && v <= 0.45f && std::fmod(u * 10, 2.0f) < 1.0f && u > 0.1f && u < 0.9f;
      const bool towerTop = v > 0.1f && v <= 0.2f && std::fmod(u * 20, 2.0f) < 1.0f &&
                            ((u > 0.05f && u < 0.3f) || (u > 0.7f && u < 0.95f));
      const bool gate = v > 0.65f && u > 0.42f && u < 0.58f;
      return (wall || tower || merlon || towerTop) && !gate ? -1.0f : 1.0f;
    };
  }
  return [](float, float) { return -1.0f; };  // rect: everything inside
}

}  // namespace

bool MakePicture(const nlohmann::json& r, const std::string& path) {
  const auto size = r.value("size", std::vector<int>{64, 64});
  if (size.size() != 2 || size[0] <= 0 || size[1] <= 0 || size[0] > 4096 || size[1] > 4096) return false;
  const int w = size[0], h = size[1];
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!s) return false;
  const Shape shape = ShapeOf(r, w, h);
  const Rgba top = ParseColour(r, "color", {1, 1, 1, 1});
  const Rgba bottom = ParseColour(r, "color2", top);
  const Rgba outline = ParseColour(r, "outline", {0, 0, 0, 0});
  const float outlineWidth = r.value("outlineWidth", 0.0f);
  auto* px = static_cast<std::uint32_t*>(s->pixels);
  for (int y = 0; y < h; ++y) {
    const float t = h > 1 ? static_cast<float>(y) / static_cast<float>(h - 1) : 0;
    const Rgba fill{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t,
                    top.a + (bottom.a - top.a) * t};
    for (int x = 0; x < w; ++x) {
      const float d = shape(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      const float inside = Cover(d);
      const float edge = outlineWidth > 0 ? std::clamp(Cover(-d - outlineWidth), 0.0f, 1.0f) : 1;
      Rgba c = fill;
      if (outlineWidth > 0) {  // the outer band takes the outline colour
        c = {outline.r + (fill.r - outline.r) * edge, outline.g + (fill.g - outline.g) * edge,
             outline.b + (fill.b - outline.b) * edge, outline.a + (fill.a - outline.a) * edge};
      }
      const float a = c.a * inside;
      auto to8 = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
      px[y * (s->pitch / 4) + x] = to8(c.r) | (to8(c.g) << 8) | (to8(c.b) << 16) | (to8(a) << 24);
    }
  }
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok) std::fprintf(stderr, "assetgen: %s\n", IMG_GetError());
  SDL_FreeSurface(s);
  return ok;
}
