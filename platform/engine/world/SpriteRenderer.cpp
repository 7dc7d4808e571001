/*
 * Projects the object's position, sizes a rectangle by the pixels per unit at its depth and passes
 * it on as one scaled copy. Sprites that are fully transparent, beyond the clip planes, off screen
 * or rounded to nothing are dropped first.
 */
#include "platform/engine/world/SpriteRenderer.h"

#include <SDL.h>

#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/engine/world/Drawing.h"

namespace Engine {

void SpriteRenderer::Draw(const Camera& camera, SDL_Renderer* renderer) {
  if (!sprite || color.a <= 0) return;
  const Vector3 view = camera.WorldToView(GetTransform().Position());
  if (view.z <= camera.nearClip || view.z >= camera.farClip) return;
  const Vector3 foot = camera.ViewToScreen(view);
  const Vector3 scale = GetTransform().LossyScale();
  const float k = camera.PixelsPerUnit(view.z);
  const float w = size.x * std::abs(scale.x) * k, h = size.y * std::abs(scale.y) * k;
  // A mirrored picture stands on its mirrored pivot.
  const float left = foot.x - w * (flipX ? 1 - pivot.x : pivot.x);
  // pivot.y counts up from the bottom while rows count down, so a pivot of 0 puts the top a full h
  // above the foot.
  const float top = RowOfScreenY(foot.y) - h * (1 - pivot.y);
  // Rounding both edges, not the width, lets adjoining pictures meet: left 10.4 and w 5.3 give 10
  // to 16.
  const int x0 = static_cast<int>(std::lround(left)), x1 = static_cast<int>(std::lround(left + w));
  const int y0 = static_cast<int>(std::lround(top)), y1 = static_cast<int>(std::lround(top + h));
  if (x1 <= 0 || y1 <= 0 || x0 >= Screen::Width() || y0 >= Screen::Height() || x1 <= x0 || y1 <= y0) return;
  SDL_Rect source{frame.x, frame.y, frame.w, frame.h};
  if (source.w <= 0 || source.h <= 0) source = {0, 0, sprite->Width(), sprite->Height()};
  CopyPicture(renderer, sprite->Surface(), source, flipX, {x0, y0, x1 - x0, y1 - y0}, color, blend, true);
}

}  // namespace Engine
