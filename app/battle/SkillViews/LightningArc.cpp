/*
 * Draws a jagged, fading line between two world points. Strike sets the ends and restarts the age,
 * OnUpdate ages the bolt and renews its kinks, and Draw projects the ends and bends the line in
 * screen space. Until the first Strike the age is far beyond life, so nothing shows.
 */
#include "app/battle/SkillViews/LightningArc.h"

#include <SDL.h>

#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/world/Drawing.h"

using Engine::Color;
using Engine::Vector3;

namespace {

// Nine segments have eight inner points, which is why kinks_ holds kSegments - 1 values.
constexpr int kSegments = 9;
constexpr float kKinkSeconds = 0.04f;

}  // namespace

void LightningArc::Strike(Vector3 from, Vector3 to) {
  from_ = from;
  to_ = to;
  GetTransform().SetPosition((from + to) * 0.5f);  // sorts among the units between its ends
  age_ = 0;
  Kink();
}

void LightningArc::Kink() {
  kinks_.assign(kSegments - 1, 0);
  for (float& k : kinks_) k = Engine::Random::Range(-14.0f, 14.0f);
  sinceKink_ = 0;
}

void LightningArc::OnUpdate() {
  const float dt = Engine::Time::DeltaTime();
  age_ += dt;
  // The timer is reset in Kink, so a hidden bolt lets it run on without drawing new random
  // offsets.
  if ((sinceKink_ += dt) >= kKinkSeconds && IsShowing()) Kink();
}

void LightningArc::Draw(const Engine::Camera& camera, SDL_Renderer* renderer) {
  if (!IsShowing()) return;
  const Vector3 a = camera.WorldToView(from_), b = camera.WorldToView(to_);
  // An end at or behind the near plane has no usable screen position, so the whole bolt is
  // skipped.
  if (a.z <= camera.nearClip || b.z <= camera.nearClip) return;
  const Vector3 sa = camera.ViewToScreen(a), sb = camera.ViewToScreen(b);
  const float ax = sa.x, ay = Engine::RowOfScreenY(sa.y), bx = sb.x, by = Engine::RowOfScreenY(sb.y);
  const float dx = bx - ax, dy = by - ay, length = std::sqrt(dx * dx + dy * dy);
  // Also keeps the divisions by length below away from zero.
  if (length < 1) return;
  // (nx, ny) is the unit normal of the line. Kinks scale with length up to 1.5: a 50 pixel bolt
  // bends by at most 7 pixels, one of 150 or more by at most 21.
  const float nx = -dy / length, ny = dx / length, scale = std::min(1.5f, length / 100);
  std::vector<SDL_FPoint> points;
  points.push_back({ax, ay});
  for (int i = 1; i < kSegments; ++i) {
    const float t = static_cast<float>(i) / kSegments, k = kinks_[static_cast<std::size_t>(i - 1)] * scale;
    points.push_back({ax + dx * t + nx * k, ay + dy * t + ny * k});
  }
  points.push_back({bx, by});
  // Linear in age: halfway through life the strokes have half their alpha.
  const float fade = 1 - age_ / life;
  // A wide blue glow, then the white core.
  struct Stroke {
    float offset;
    Color color;
  };
  const Color glow{0.3f, 0.45f, 1, 0.3f}, halo{0.5f, 0.7f, 1, 0.6f}, edge{0.75f, 0.9f, 1, 0.9f};
  // Thickness comes from seven one-pixel lines shifted along the normal by -3 to 3, drawn from the
  // outside in.
  for (const Stroke& s : {Stroke{-3, glow}, Stroke{3, glow}, Stroke{-2, halo}, Stroke{2, halo}, Stroke{-1, edge},
                          Stroke{1, edge}, Stroke{0, {1, 1, 1, 1}}}) {
    Engine::ApplyFill(renderer, Color(s.color.r, s.color.g, s.color.b, s.color.a * fade), Engine::BlendMode::Additive);
    std::vector<SDL_FPoint> shifted = points;
    for (SDL_FPoint& p : shifted) {
      p.x += nx * s.offset;
      p.y += ny * s.offset;
    }
    SDL_RenderDrawLinesF(renderer, shifted.data(), static_cast<int>(shifted.size()));
  }
}
