#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/world/SpriteRenderer.h"
#include "platform/engine/fx/EmitterSpec.h"

namespace Engine {

// One timed effect: emits as its spec says from its position (or from an object it follows,
// for trails) and draws its particles. Its particle store is reserved once, when it is set up.
class Effect : public WorldRenderer {
 public:
  // `tint`: the picture is white and takes the spec's colours; otherwise only their alpha.
  void Setup(const EmitterSpec& spec, std::shared_ptr<Sprite> sprite, bool tint = true);
  const EmitterSpec& Spec() const { return spec_; }

  // Starts again from nothing: the burst now, then the rate for the duration.
  void Play();
  // Stops emitting; what is alive fades out as usual.
  void Stop() { emitting_ = false; }
  // Removes every particle and stops at once.
  void Clear();
  // Emits from where `target` is while it exists (a trail); null stops following.
  void Follow(GameObject* target);

  bool IsEmitting() const { return emitting_; }
  bool IsAlive() const { return emitting_ || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  // Called once each time the effect has nothing more to show (its pool takes it back).
  std::function<void(Effect&)> onFinished;

  // Moves the particles on by `seconds`; the frame loop calls it.
  void Advance(float seconds);
  void Draw(const Camera& camera, SDL_Renderer* renderer) override;

 protected:
  void OnUpdate() override;

 private:
  struct Particle {
    Vector3 position, velocity;
    float age, life;
  };
  float Unit();  // 0..1, the effect's own cheap generator
  void Emit(int count);

  EmitterSpec spec_;
  std::vector<Particle> particles_;
  SpriteRenderer* brush_ = nullptr;  // draws each particle; never drawn by itself
  Ref<GameObject> follow_;
  bool following_ = false;
  bool emitting_ = false;
  bool tint_ = true;
  float elapsed_ = 0, owed_ = 0;
  std::uint32_t seed_ = 0x9e3779b9u;
};

}  // namespace Engine
