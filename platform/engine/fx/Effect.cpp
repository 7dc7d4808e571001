/*
 * Simulates and draws one particle effect. Setup fixes the spec, the particle store and the brush;
 * Play then starts a run, and OnUpdate passes the frame time to Advance, which moves, removes and
 * emits particles. Emit never grows the store beyond what is reserved, so surplus particles are
 * dropped. Draw moves the single brush from particle to particle. When nothing is left alive,
 * Advance reports it through onFinished, which lets an owner reuse the effect.
 */
#include "platform/engine/fx/Effect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace Engine {
namespace {

constexpr float kPi = 3.14159265f;

// Any unit vector perpendicular to `v`.
Vector3 Perpendicular(Vector3 v) {
  // A vector crossed with a parallel one gives zero, so a steep `v` is crossed with Right instead
  // of Up. Expects `v` to have unit length.
  const Vector3 other = std::abs(v.y) < 0.9f ? Vector3::Up() : Vector3::Right();
  return Vector3::Cross(v, other).Normalized();
}

}  // namespace

void Effect::Setup(const EmitterSpec& spec, std::shared_ptr<Sprite> sprite, bool tint) {
  spec_ = spec;
  tint_ = tint;
  particles_.clear();
  particles_.reserve(static_cast<std::size_t>(spec_.Capacity()));
  // The brush is made once and kept when Setup runs again; only its picture and blend mode change.
  // It is disabled because Draw calls it directly for each particle.
  if (!brush_) {
    GameObject& brush = Object().GetWorld().CreateObject("Brush", &GetTransform());
    brush_ = &brush.AddComponent<SpriteRenderer>();
    brush_->SetEnabled(false);
    brush_->pivot = {0.5f, 0.5f};
  }
  brush_->sprite = std::move(sprite);
  brush_->blend = spec_.additive ? BlendMode::Additive : BlendMode::Alpha;
  emitting_ = false;
}

// Place the effect before calling this, since the burst starts from the current position.
void Effect::Play() {
  particles_.clear();
  elapsed_ = owed_ = 0;
  emitting_ = true;
  Emit(spec_.burst);
}

// Does not call onFinished, so an owner can clear an effect while taking it back without being
// called again.
void Effect::Clear() {
  particles_.clear();
  emitting_ = false;
  following_ = false;
}

void Effect::Follow(GameObject* target) {
  follow_ = target;
  following_ = target != nullptr;
}

// A xorshift generator: the state must not be zero, or it would stay zero. The upper 24 bits fit a
// float exactly, so the result can be 0 but never reaches 1.
float Effect::Unit() {
  seed_ ^= seed_ << 13;
  seed_ ^= seed_ >> 17;
  seed_ ^= seed_ << 5;
  return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

void Effect::Emit(int count) {
  const Vector3 origin = GetTransform().Position();
  const Vector3 axis = spec_.direction.Normalized();
  const Vector3 side = Perpendicular(axis), other = Vector3::Cross(axis, side);
  const float cosSpread = std::cos(std::clamp(spec_.spread, 0.0f, 180.0f) * kPi / 180);
  // Staying within the capacity means push_back never reallocates during play.
  const std::size_t room = particles_.capacity() - particles_.size();
  count = std::min(count, static_cast<int>(room));
  for (int i = 0; i < count; ++i) {
    // A direction spread evenly over the cone's cap.
    const float z = 1 - Unit() * (1 - cosSpread);
    const float r = std::sqrt(std::max(0.0f, 1 - z * z)), a = Unit() * 2 * kPi;
    const Vector3 dir = axis * z + side * (r * std::cos(a)) + other * (r * std::sin(a));
    const float speed = spec_.speedMin + (spec_.speedMax - spec_.speedMin) * Unit();
    const float life = spec_.lifetimeMin + (spec_.lifetimeMax - spec_.lifetimeMin) * Unit();
    // The square root spreads the starts evenly over the flat disc; without it they would crowd at
    // the centre.
    const float ra = Unit() * 2 * kPi, rr = spec_.radius * std::sqrt(Unit());
    const Vector3 start = origin + Vector3(std::cos(ra) * rr, 0, std::sin(ra) * rr);
    // The minimum life keeps the division by life in Draw away from zero.
    particles_.push_back({start, dir * speed, 0, std::max(life, 0.01f)});
  }
}

void Effect::Advance(float seconds) {
  if (following_) {
    if (GameObject* target = follow_.Get(); target && target->ActiveInHierarchy()) {
      GetTransform().SetPosition(target->GetTransform().Position());
    } else {
      // The target is gone or inactive: emission ends, but particles already in the air live out
      // their time.
      following_ = false;
      emitting_ = false;
    }
  }
  const bool wasAlive = IsAlive();
  // Held at zero so that a long step cannot reverse the motion: drag 2.5 over 0.5 s would
  // otherwise give -0.25.
  const float keep = std::max(0.0f, 1 - spec_.drag * seconds);
  for (auto& p : particles_) {
    p.age += seconds;
    p.velocity.y -= spec_.gravity * seconds;
    p.velocity = p.velocity * keep;
    p.position += p.velocity * seconds;
    if (p.position.y < 0) {  // things that fall come to rest on the ground
      p.position.y = 0;
      p.velocity = {};
    }
  }
  // Runs before emission, so expired particles make room for new ones, and before Draw, so age /
  // life stays below 1 there.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
  if (emitting_) {
    elapsed_ += seconds;
    // Fractions carry over between steps: a rate of 22 at 1/60 s adds 0.37 a step, so the third
    // step emits one particle and keeps 0.1.
    owed_ += spec_.rate * seconds;
    const int due = static_cast<int>(owed_);
    owed_ -= static_cast<float>(due);
    Emit(due);
    if (!spec_.loop && elapsed_ >= spec_.duration) emitting_ = false;
  }
  // Fires only on the change from alive to finished, and comes last because the callback may clear
  // this effect.
  if (wasAlive && !IsAlive() && onFinished) onFinished(*this);
}

void Effect::OnUpdate() { Advance(Time::DeltaTime()); }

void Effect::Draw(const Camera& camera, SDL_Renderer* renderer) {
  if (!brush_) return;
  Transform& at = brush_->GetTransform();
  for (const auto& p : particles_) {
    const float t = p.age / p.life;
    const float size = spec_.sizeStart + (spec_.sizeEnd - spec_.sizeStart) * t;
    brush_->size = {size, size};
    const Color c = Color::Lerp(spec_.colorStart, spec_.colorEnd, t);
    // A coloured picture keeps its own colours and takes only the fade.
    brush_->color = tint_ ? c : Color(1, 1, 1, c.a);
    at.SetPosition(p.position);
    brush_->Draw(camera, renderer);
  }
}

}  // namespace Engine
