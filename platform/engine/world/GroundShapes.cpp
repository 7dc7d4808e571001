/*
 * Draws ground marks by two methods. Discs, gradients and small rings are pictures chosen by their
 * width in pixels and laid down by DrawGroundPicture; large rings, rectangles and lines go through
 * the shape's GroundFill. For a fill the order is Clear, add the pieces, ApplyFill, Draw, because
 * the buffers keep their pieces between calls and the fill takes the renderer's current colour.
 */
#include "platform/engine/world/GroundShapes.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/world/Drawing.h"
#include "platform/engine/world/GroundStrips.h"
#include "platform/engine/world/ShapeTextures.h"

namespace Engine {
namespace {

Vector2 OnGround(Vector3 p) { return {p.x, p.z}; }

struct Mark {
  GroundProjection ground;
  float across;  // pixels on screen
  float pixel;   // world units a pixel spans at the mark's middle
};

// At 50 pixels per unit a radius of 2 is 200 pixels across and a pixel spans 0.02 units. Where the
// scale is not positive, pixel is 0, which avoids a division by zero.
Mark Measure(const Camera& camera, Vector3 centre, float radius) {
  const float k = camera.PixelsPerUnit(camera.WorldToView(centre).z);
  return {GroundProjection(camera, centre.y), 2 * radius * k, k > 0 ? 1 / k : 0};
}

// A round mark from its picture at the size nearest its width on screen.
void CopyRound(const Mark& m, SDL_Renderer* renderer, SDL_Surface* picture, Vector2 c, float radius, Color color,
               BlendMode blend) {
  if (!picture) return;
  DrawGroundPicture(m.ground, renderer, picture, {0, 0, picture->w, picture->h},
                    {c.x - radius, c.y - radius, c.x + radius, c.y + radius}, color, blend, MarkError(m.across));
}

// A large ring filled row by row, at the width asked for however thin (its
// picture would round it); its edges get a pixel at half strength, so the
// outline does not step. The cost is the few pixels it covers.
void FillRing(GroundFill& fill, const Mark& m, SDL_Renderer* renderer, Vector2 c, float inner, float outer, Color color,
              BlendMode blend) {
  fill.Clear();
  fill.AddRing(c, inner, outer);
  ApplyFill(renderer, color, blend);
  fill.Draw(m.ground, renderer);
  fill.Clear();
  // The soft edges need their own pass, since a fill has one colour. They start where the solid
  // band stops, so they do not darken it.
  fill.AddRing(c, outer, outer + m.pixel);
  // A disc has no hole and so no inner edge to soften.
  if (inner > 0) fill.AddRing(c, std::max(0.0f, inner - m.pixel), inner);
  ApplyFill(renderer, {color.r, color.g, color.b, color.a / 2}, blend);
  fill.Draw(m.ground, renderer);
}

}  // namespace

// A mirrored object has a negative x scale; sizes must stay positive.
float GroundShape::Scale() const { return std::abs(GetTransform().LossyScale().x); }
Vector2 GroundShape::Centre() const { return OnGround(GetTransform().Position()); }

void GroundDisc::Draw(const Camera& camera, SDL_Renderer* renderer) {
  const float r = radius * Scale();
  if (r <= 0 || color.a <= 0) return;
  const Mark m = Measure(camera, GetTransform().Position(), r);
  CopyRound(m, renderer, ShapeTextures::Disc(ShapeTextures::SizeFor(m.across)), Centre(), r, color, blend);
}

void GroundGradientDisc::Draw(const Camera& camera, SDL_Renderer* renderer) {
  const float r = radius * Scale();
  // Either end of the gradient may be clear, so the mark is skipped just when both are.
  if (r <= 0 || (color.a <= 0 && edgeColor.a <= 0)) return;
  const Mark m = Measure(camera, GetTransform().Position(), r);
  // Both colours are given to the picture itself, so the copy is tinted white.
  CopyRound(m, renderer, ShapeTextures::Gradient(color, edgeColor, ShapeTextures::SizeFor(m.across)), Centre(), r,
            Color::White(), blend);
}

void GroundRing::Draw(const Camera& camera, SDL_Renderer* renderer) {
  const float r = radius * Scale(), w = width * Scale();
  if (r <= 0 || color.a <= 0) return;
  const Mark m = Measure(camera, GetTransform().Position(), r);
  // MarkError uses the same limit of 64, so a ring drawn from its picture is one copy, without
  // strips.
  if (m.across < 64) {  // small enough for its picture; larger, filled at its exact width
    // The hole is passed as a fraction of the radius: radius 2 and width 0.15 give 0.925. A width
    // beyond the radius gives 0, a full disc.
    const float inner = std::clamp((r - w) / r, 0.0f, 1.0f);
    CopyRound(m, renderer, ShapeTextures::Ring(inner, ShapeTextures::SizeFor(m.across)), Centre(), r, color, blend);
  } else {
    FillRing(fill_, m, renderer, Centre(), std::max(0.0f, r - w), r, color, blend);
  }
}

void GroundRectangle::Draw(const Camera& camera, SDL_Renderer* renderer) {
  const Transform& t = GetTransform();
  const float hx = size.x / 2, hz = size.y / 2;
  // The corners are transformed before their height is dropped, so a turn about y carries over,
  // while the fill lies level at the object's height.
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
  // Each segment is a rectangle and each point a disc of the same half width, which rounds the
  // ends and closes the gaps at bends. All are added before the one Draw, so the overlaps merge
  // even in a translucent line. A single point leaves just its disc.
  fill_.Clear();
  Vector2 previous = OnGround(t.TransformPoint({points[0].x, 0, points[0].y}));
  fill_.AddRing(previous, 0, half);
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vector2 next = OnGround(t.TransformPoint({points[i].x, 0, points[i].y}));
    const Vector2 along = (next - previous).Normalized();
    // The direction turned a quarter and scaled to half the width: along (1, 0) with half 0.15
    // gives (0, 0.15), the offset to one side.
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
