#include "platform/engine/world/GroundShapes.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/Textures.h"
#include "platform/engine/world/Drawing.h"
#include "platform/engine/world/GroundStrips.h"
#include "platform/engine/world/ShapeTextures.h"

namespace Engine {
namespace {

Vector2 OnGround(Vector3 p) { return {p.x, p.z}; }

void DrawRound(const GroundShape& shape, const Camera& camera, SDL_Renderer* renderer, SDL_Surface* picture,
               float height, float radius, Color color, BlendMode blend) {
  if (radius <= 0 || color.a <= 0) return;
  SDL_Texture* texture = TextureFor(renderer, picture);
  if (!texture) return;
  ApplyLook(texture, color, blend);
  const Vector3 c = shape.GetTransform().Position();
  const SDL_Rect source{0, 0, picture->w, picture->h};
  DrawGroundTexture(GroundProjection(camera, height), renderer, texture, source,
                    {c.x - radius, c.z - radius, c.x + radius, c.z + radius});
}

}  // namespace

float GroundShape::Scale() const { return std::abs(GetTransform().LossyScale().x); }
float GroundShape::Height() const { return GetTransform().Position().y; }

void GroundDisc::Draw(const Camera& camera, SDL_Renderer* renderer) {
  DrawRound(*this, camera, renderer, ShapeTextures::Disc(), Height(), radius * Scale(), color, blend);
}

void GroundGradientDisc::Draw(const Camera& camera, SDL_Renderer* renderer) {
  DrawRound(*this, camera, renderer, ShapeTextures::Gradient(color, edgeColor), Height(), radius * Scale(),
            Color::White(), blend);
}

void GroundRing::Draw(const Camera& camera, SDL_Renderer* renderer) {
  const float inner = radius > 0 ? std::clamp((radius - width) / radius, 0.0f, 1.0f) : 0;
  DrawRound(*this, camera, renderer, ShapeTextures::Ring(inner), Height(), radius * Scale(), color, blend);
}

void GroundRectangle::Draw(const Camera& camera, SDL_Renderer* renderer) {
  const Transform& t = GetTransform();
  const float hx = size.x / 2, hz = size.y / 2;
  const Vector2 corners[4] = {OnGround(t.TransformPoint({-hx, 0, -hz})), OnGround(t.TransformPoint({hx, 0, -hz})),
                              OnGround(t.TransformPoint({hx, 0, hz})), OnGround(t.TransformPoint({-hx, 0, hz}))};
  fill_.Clear();
  fill_.AddPolygon(corners, 4);
  ApplyFill(renderer, color, blend);
  fill_.Draw(GroundProjection(camera, Height()), renderer);
}

void GroundLine::Draw(const Camera& camera, SDL_Renderer* renderer) {
  const Transform& t = GetTransform();
  const float half = width * Scale() / 2;
  if (points.empty() || half <= 0) return;
  fill_.Clear();
  Vector2 previous = OnGround(t.TransformPoint({points[0].x, 0, points[0].y}));
  fill_.AddCircle(previous, half);
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vector2 next = OnGround(t.TransformPoint({points[i].x, 0, points[i].y}));
    const Vector2 along = (next - previous).Normalized();
    const Vector2 side{-along.y * half, along.x * half};
    const Vector2 quad[4] = {previous + side, next + side, next - side, previous - side};
    fill_.AddPolygon(quad, 4);
    fill_.AddCircle(next, half);
    previous = next;
  }
  ApplyFill(renderer, color, blend);
  fill_.Draw(GroundProjection(camera, Height()), renderer);
}

}  // namespace Engine
