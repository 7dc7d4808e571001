/*
 * Eases a second, slower level after the clamped fill on each update, then draws frame, back,
 * trail and fill as rectangles painted over one another. An update leaves trail_ at or above the
 * clamped fill, so painting the fill last leaves just the lost part of the trail in sight. Drawing
 * only reads this state.
 */
#include "platform/engine/world/HealthBar.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/world/Drawing.h"

namespace Engine {
namespace {

void Fill(SDL_Renderer* renderer, Color color, const SDL_Rect& r) {
  if (r.w <= 0 || r.h <= 0) return;
  ApplyFill(renderer, color, BlendMode::Alpha);
  SDL_RenderFillRect(renderer, &r);
}

SDL_Rect Part(const SDL_Rect& inner, float share) {
  return {inner.x, inner.y, static_cast<int>(std::lround(static_cast<float>(inner.w) * std::clamp(share, 0.0f, 1.0f))),
          inner.h};
}

}  // namespace

void HealthBar::OnFirstFrame() { trail_ = lastFill_ = std::clamp(fill, 0.0f, 1.0f); }

void HealthBar::OnUpdate() {
  const float f = std::clamp(fill, 0.0f, 1.0f);
  // Each further drop starts the wait again, so a run of quick hits holds the trail until
  // trailDelay after the last one.
  if (f < lastFill_) wait_ = trailDelay;
  lastFill_ = f;
  if (f >= trail_) {
    trail_ = f;  // healing shows at once
  } else if (wait_ > 0) {
    wait_ -= Time::DeltaTime();
  } else {
    // At 1.2 widths a second, a 0.1 s frame takes 0.12 off the trail; max stops it at the fill.
    trail_ = std::max(f, trail_ - trailSpeed * Time::DeltaTime());
  }
}

void HealthBar::Draw(const Camera& camera, SDL_Renderer* renderer) {
  const Vector3 view = camera.WorldToView(GetTransform().Position() + offset);
  if (view.z <= camera.nearClip || view.z >= camera.farClip) return;
  const Vector3 centre = camera.ViewToScreen(view);
  const int x = static_cast<int>(std::lround(centre.x - size.x / 2));
  const int y = static_cast<int>(std::lround(RowOfScreenY(centre.y) - size.y / 2));
  const SDL_Rect frame{x, y, static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y))};
  if (frame.x + frame.w <= 0 || frame.y + frame.h <= 0 || frame.x >= Screen::Width() || frame.y >= Screen::Height())
    return;
  // The frame shows as a one-pixel border. A size of 2 or less leaves nothing inside, which Fill
  // skips.
  const SDL_Rect inner{frame.x + 1, frame.y + 1, frame.w - 2, frame.h - 2};
  Fill(renderer, frameColor, frame);
  Fill(renderer, backColor, inner);
  Fill(renderer, trailColor, Part(inner, trail_));
  const SDL_Rect health = Part(inner, fill);
  Fill(renderer, fillColor, health);
  // A lighter top row gives the fill its bevel.
  Fill(renderer, Color::Lerp(fillColor, Color::White(), 0.45f), {health.x, health.y, health.w, 1});
}

}  // namespace Engine
