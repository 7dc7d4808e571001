#pragma once

#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/world/WorldRenderer.h"

// A bolt of lightning between two world points, crackling (its kinks jump every few
// hundredths of a second) and fading out over its life.
class LightningArc : public Engine::WorldRenderer {
 public:
  float life = 0.45f;
  void Strike(Engine::Vector3 from, Engine::Vector3 to);
  bool IsShowing() const { return age_ < life; }
  void Draw(const Engine::Camera& camera, SDL_Renderer* renderer) override;

 protected:
  void OnUpdate() override;

 private:
  void Kink();
  Engine::Vector3 from_, to_;
  std::vector<float> kinks_;  // sideways offsets of the inner points, in screen pixels per 100 of length
  float age_ = 1e9f, sinceKink_ = 0;
};
