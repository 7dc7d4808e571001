#include "platform/engine/world/GroundShapes.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Camera.h"
#include "platform/engine/world/Drawing.h"
#include "platform/engine/world/GroundStrips.h"
#include "platform/engine/world/ShapeTextures.h"

namespace Engine {
namespace {

// Marks narrower than this on screen are copies of a picture made at their size.
constexpr float kSmallMark = 64;
// Bands a large gradient is filled in: steps too fine to see at its alphas.
constexpr int kGradientBands = 16;

Vector2 OnGround(Vector3 p) { return {p.x, p.z}; }

struct Mark {
  GroundProjection ground;
  float across;  // pixels on screen
  float pixel;   // world units a pixel spans at the mark's middle
};

Mark Measure(const Camera& camera, Vector3 centre, float radius) {
  const float k = camera.PixelsPerUnit(camera.WorldToView(centre).z);
  return {GroundProjection(camera, centre.y), 2 * radius * k, k > 0 ? 1 / k : 0};
}

// A small round mark: one copy, an upright ellipse like the unit standing on
// it, without the lean true perspective gives it near the screen's sides.
template <class Picture>
void CopyRound(const Mark& m, SDL_Renderer* renderer, Picture picture, Vector2 c, float radius, Color color,
               BlendMode blend) {
  SDL_Surface* surface = picture(ShapeTextures::SizeFor(m.across));
  if (!surface) return;
  DrawGroundPicture(m.ground, renderer, surface, {0, 0, surface->w, surface->h},
                    {c.x - radius, c.y - radius, c.x + radius, c.y + radius}, color, blend,
                    std::numeric_limits<float>::infinity());
}

// One ring filled row by row; its soft edges get a pixel at half strength,
// so a large circle's outline does not step.
void FillRing(GroundFill& fill, const Mark& m, SDL_Renderer* renderer, Vector2 c, float inner, float outer, Color color,
              BlendMode blend, bool softInner) {
  fill.Clear();
  fill.AddRing(c, inner, outer);
  ApplyFill(renderer, color, blend);
  fill.Draw(m.ground, renderer);
  fill.Clear();
  fill.AddRing(c, outer, outer + m.pixel);
  if (softInner && inner > 0) fill.AddRing(c, std::max(0.0f, inner - m.pixel), inner);
  ApplyFill(renderer, {color.r, color.g, color.b, color.a / 2}, blend);
  fill.Draw(m.ground, renderer);
}

}  // namespace

float GroundShape::Scale() const { return std::abs(GetTransform().LossyScale().x); }
Vector2 GroundShape::Centre() const { return OnGround(GetTransform().Position()); }

void GroundDisc::Draw(const Camera& camera, SDL_Renderer* renderer) {
  const float r = radius * Scale();
  if (r <= 0 || color.a <= 0) return;
  const Mark m = Measure(camera, GetTransform().Position(), r);
  if (m.across < kSmallMark) {
    CopyRound(m, renderer, ShapeTextures::Disc, Centre(), r, color, blend);
  } else {
    FillRing(fill_, m, renderer, Centre(), 0, r, color, blend, false);
  }
}

void GroundGradientDisc::Draw(const Camera& camera, SDL_Renderer* renderer) {
  const float r = radius * Scale();
  if (r <= 0 || (color.a <= 0 && edgeColor.a <= 0)) return;
  const Mark m = Measure(camera, GetTransform().Position(), r);
  if (m.across < kSmallMark) {
    const auto picture = [this](int size) { return ShapeTextures::Gradient(color, edgeColor, size); };
    CopyRound(m, renderer, picture, Centre(), r, Color::White(), blend);
    return;
  }
  for (int band = 0; band < kGradientBands; ++band) {
    const float from = r * static_cast<float>(band) / kGradientBands,
                to = r * static_cast<float>(band + 1) / kGradientBands;
    const Color c = Color::Lerp(color, edgeColor, (static_cast<float>(band) + 0.5f) / kGradientBands);
    if (band + 1 < kGradientBands) {
      fill_.Clear();
      fill_.AddRing(Centre(), from, to);
      ApplyFill(renderer, c, blend);
      fill_.Draw(m.ground, renderer);
    } else {
      FillRing(fill_, m, renderer, Centre(), from, to, c, blend, false);
    }
  }
}

void GroundRing::Draw(const Camera& camera, SDL_Renderer* renderer) {
  const float r = radius * Scale(), w = width * Scale();
  if (r <= 0 || color.a <= 0) return;
  const Mark m = Measure(camera, GetTransform().Position(), r);
  if (m.across < kSmallMark) {
    const float inner = std::clamp((r - w) / r, 0.0f, 1.0f);
    const auto picture = [inner](int size) { return ShapeTextures::Ring(inner, size); };
    CopyRound(m, renderer, picture, Centre(), r, color, blend);
  } else {
    FillRing(fill_, m, renderer, Centre(), std::max(0.0f, r - w), r, color, blend, true);
  }
}

void GroundRectangle::Draw(const Camera& camera, SDL_Renderer* renderer) {
  const Transform& t = GetTransform();
  const float hx = size.x / 2, hz = size.y / 2;
  const Vector2 corners[4] = {OnGround(t.TransformPoint({-hx, 0, -hz})), OnGround(t.TransformPoint({hx, 0, -hz})),
                              OnGround(t.TransformPoint({hx, 0, hz})), OnGround(t.TransformPoint({-hx, 0, hz}))};
  fill_.Clear();
  fill_.AddPolygon(corners, 4);
  ApplyFill(renderer, color, blend);
  fill_.Draw(GroundProjection(camera, t.Position().y), renderer);
}

void GroundLine::Draw(const Camera& camera, SDL_Renderer* renderer) {
  const Transform& t = GetTransform();
  const float half = width * Scale() / 2;
  if (points.empty() || half <= 0) return;
  fill_.Clear();
  Vector2 previous = OnGround(t.TransformPoint({points[0].x, 0, points[0].y}));
  fill_.AddRing(previous, 0, half);
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vector2 next = OnGround(t.TransformPoint({points[i].x, 0, points[i].y}));
    const Vector2 along = (next - previous).Normalized();
    const Vector2 side{-along.y * half, along.x * half};
    const Vector2 quad[4] = {previous + side, next + side, next - side, previous - side};
    fill_.AddPolygon(quad, 4);
    fill_.AddRing(next, 0, half);
    previous = next;
  }
  ApplyFill(renderer, color, blend);
  fill_.Draw(GroundProjection(camera, t.Position().y), renderer);
}

}  // namespace Engine
