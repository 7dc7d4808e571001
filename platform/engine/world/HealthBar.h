#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/world/ScreenOverlay.h"

namespace Engine {

// A health bar over a unit: a dark frame, the health just lost as a light
// trailing fill that waits a moment and then slides down, and the fill. Its
// size is in pixels, so it reads the same at every zoom.
class HealthBar : public ScreenOverlay {
 public:
  Vector3 offset{0, 2.1f, 0};  // world units from the object's position to the bar's middle
  Vector2 size{40, 7};         // pixels, frame included
  float fill = 1;              // share of health left, 0..1
  Color fillColor{0.36f, 0.86f, 0.31f};
  Color trailColor{1, 0.9f, 0.55f};
  Color backColor{0.09f, 0.08f, 0.07f, 0.85f};
  Color frameColor{0.02f, 0.02f, 0.02f, 0.95f};
  float trailDelay = 0.35f;  // seconds before the lost health slides away
  float trailSpeed = 1.2f;   // bar widths a second

  float Trail() const { return trail_; }
  void Draw(const Camera& camera, SDL_Renderer* renderer) override;

 protected:
  void OnFirstFrame() override;  // a bar shown damaged starts without a trail
  void OnUpdate() override;

 private:
  float trail_ = 1;
  float lastFill_ = 1;
  float wait_ = 0;
};

}  // namespace Engine
