/*
 * Paints the benchmark's pictures in code, pixel by pixel, so that they stay the same when the
 * game's art changes. Each public function hands Draw a function from a pixel position to a
 * colour, and Draw fills a surface with the results and wraps it in a sprite. Shapes are built
 * from Ellipse and Segment, which give distances that are negative inside, and uneven surfaces
 * from Noise, which is made of sines and so gives the same picture each time.
 */
#include "bench/render/StandIns.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

using Engine::Color;

namespace Bench {
namespace {

// Calls paint at pixel centres, (0.5, 0.5) for the first, with y growing downwards.
template <class Paint>
std::shared_ptr<Engine::Sprite> Draw(int w, int h, Paint paint) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < h; ++y) {
    // Rows are stepped by pitch, in bytes, since a surface may pad its rows beyond w * 4.
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w; ++x) {
      const Color c = paint(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      row[x] = (std::uint32_t{c.A8()} << 24) | (std::uint32_t{c.R8()} << 16) | (std::uint32_t{c.G8()} << 8) | c.B8();
    }
  }
  return std::make_shared<Engine::Sprite>(s);
}

Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// An approximate distance in pixels, exact for a circle: 0 on the outline and -min(rx, ry) at the
// centre, so -13 for a body of 13 by 16.
float Ellipse(float x, float y, float cx, float cy, float rx, float ry) {
  const float dx = (x - cx) / rx, dy = (y - cy) / ry;
  return (std::sqrt(dx * dx + dy * dy) - 1) * std::min(rx, ry);
}

// Distance to a line with round ends of radius r. Clamping t keeps the nearest point between the
// ends, which must differ or the division is by zero.
float Segment(float x, float y, float ax, float ay, float bx, float by, float r) {
  const float px = x - ax, py = y - ay, ex = bx - ax, ey = by - ay;
  const float t = std::clamp((px * ex + py * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
  return std::hypot(px - ex * t, py - ey * t) - r;
}

// Stays between 0.13 and 0.87, as the two products swing by at most 0.25 and 0.12 around 0.5.
// Thresholds on it must lie in that range.
float Noise(float x, float y) {
  return 0.5f + 0.25f * std::sin(x * 0.11f + std::sin(y * 0.07f) * 2) * std::sin(y * 0.13f + std::sin(x * 0.05f)) +
         0.12f * std::sin(x * 0.9f + y * 1.3f) * std::sin(y * 0.7f - x * 0.4f);
}

}  // namespace

std::shared_ptr<Engine::Sprite> UnitSheet(Color team, Color trim) {
  return Draw(kCell * kColumns, kCell * kClips, [=](float px, float py) {
    const int column = static_cast<int>(px) / kCell, clip = static_cast<int>(py) / kCell;
    const float x = px - static_cast<float>(column * kCell), y = py - static_cast<float>(clip * kCell);
    // A full turn over the eight columns, so the last frame leads back into the first.
    const float phase = static_cast<float>(column) / kColumns * 6.2831853f;
    // Clip 1 moves the feet, clip 2 the blade and clip 3 tips the body and head; the other clips
    // hold one pose in all columns. In column 2 of clip 1 the step is 5, which puts the feet at x
    // 37 and 59.
    const float step = clip == 1 ? std::sin(phase) * 5 : 0;
    const float swing = clip == 2 ? std::sin(phase) * 1.2f : 0.3f;
    const float lean = clip == 3 ? static_cast<float>(column) * 2.5f : 0;
    // Distances to the figure's parts, negative inside.
    const float legs =
        std::min(Segment(x, y, 43, 66, 42 - step, kFootY - 3, 4), Segment(x, y, 53, 66, 54 + step, kFootY - 3, 4));
    const float body = Ellipse(x, y, 48 + lean * 0.3f, 56 + lean * 0.4f, 13, 16);
    const float head = Ellipse(x, y, 49 + lean * 0.6f, 33 + lean, 10, 10);
    // y grows downwards, so subtracting the sine raises the blade for a positive swing.
    const float blade = Segment(x, y, 60, 55, 60 + 24 * std::cos(swing), 55 - 24 * std::sin(swing), 2.5f);
    const float shield = Ellipse(x, y, 37, 58, 8, 11);
    struct Part {
      float d;
      Color fill;
    };
    const Part parts[] = {{legs, Shade(team, 0.55f)},
                          {body, team},
                          {shield, trim},
                          {head, {0.94f, 0.78f, 0.62f, 1}},
                          {blade, {0.82f, 0.84f, 0.88f, 1}}};
    Color out = Color::Clear();
    // Later parts paint over earlier ones, so the array order is the depth order. From 2 pixels
    // inside to 0.5 outside a part gets its outline; deeper than 6 it lightens, by (13 - 6) / 30 =
    // 0.23 at the body's centre.
    for (const Part& p : parts) {
      if (p.d < -2)
        out = Color::Lerp(p.fill, Color::White(), std::clamp((-p.d - 6) / 30, 0.0f, 0.25f));
      else if (p.d < 0.5f)
        out = Shade(p.fill, 0.45f);  // the darker outline
    }
    return out;
  });
}

std::shared_ptr<Engine::Sprite> Ground(int widthUnits, int depthUnits) {
  constexpr float kScale = 16;
  const float roadX = static_cast<float>(widthUnits) * kScale / 2;
  return Draw(widthUnits * static_cast<int>(kScale), depthUnits * static_cast<int>(kScale), [=](float x, float y) {
    const float n = Noise(x, y);
    Color grass = Color::Lerp({0.27f, 0.45f, 0.2f, 1}, {0.42f, 0.6f, 0.27f, 1}, n);
    const float wiggle = std::sin(y * 0.01f) * 60;
    // Distance beyond the road's edge, negative on the road. The half width is 70 pixels plus up
    // to 7 of noise, and the next 10 pixels blend dirt into grass.
    const float road = std::abs(x - roadX - wiggle) - 70 - 8 * Noise(y, x);
    const Color dirt = Color::Lerp({0.55f, 0.44f, 0.3f, 1}, {0.66f, 0.55f, 0.38f, 1}, Noise(x * 2, y * 2));
    if (road < 0) return dirt;
    if (road < 10) return Color::Lerp(dirt, grass, road / 10);
    // Close to the noise's upper limit of 0.87, so just scattered patches darken; scaling the
    // position by 0.3 makes them larger.
    if (Noise(x * 0.3f + 40, y * 0.3f) > 0.78f) grass = Shade(grass, 0.85f);
    return grass;
  });
}

std::shared_ptr<Engine::Sprite> Wall(int units) {
  constexpr int kPerUnit = 32;
  const int w = units * kPerUnit, h = 96, front = 64, top = 24;  // face and top band heights
  return Draw(w, h, [=](float x, float y) {
    const Color stone{0.6f, 0.58f, 0.55f, 1};
    if (y < h - front - top) {  // battlements on the top band's far edge
      const bool merlon = static_cast<int>(x / 16) % 2 == 0;
      return merlon ? Shade(stone, 1.1f) : Color::Clear();
    }
    if (y < h - front) return Shade(stone, 1.18f - 0.1f * ((y - (h - front - top)) / top));
    const float fy = y - static_cast<float>(h - front);
    const int course = static_cast<int>(fy / 12);
    // Odd courses shift by half of a 24-pixel stone so that the upright joints don't line up.
    const float bx = std::fmod(x + static_cast<float>(course % 2) * 12, 24);
    const bool joint = std::fmod(fy, 12) < 1.5f || bx < 1.5f;
    const float light = 0.95f - 0.25f * fy / front;
    return joint ? Shade(stone, 0.55f) : Shade(stone, light * (0.9f + 0.2f * Noise(x * 3, y * 3)));
  });
}

std::shared_ptr<Engine::Sprite> Glow(Color colour) {
  return Draw(128, 128, [=](float x, float y) {
    const float d = std::hypot(x - 64, y - 64) / 64;
    // Beyond 64 pixels from the centre this is 0, so the corners are black and clear and add no
    // light. Halfway out the colour is at 0.5 and alpha at 0.25.
    const float k = std::clamp(1 - d, 0.0f, 1.0f);
    return Color(colour.r * k, colour.g * k, colour.b * k, k * k);
  });
}

}  // namespace Bench
