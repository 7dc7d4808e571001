#pragma once

#include "platform/engine/Camera.h"

namespace Engine {

// Units are drawn facing right; this turns the sprite to the left when the unit walks or
// strikes towards the left of the screen. Steps too small to see keep the facing.
class Facing : public Component {
 public:
  float deadZonePixels = 0.5f;

  // Whether a step from `from` to `to` turns the unit left, right or neither (keeps `left`).
  static bool FacesLeft(const Camera* camera, Vector3 from, Vector3 to, bool left, float deadZonePixels);
  // Turns towards a point (a strike's target).
  void FaceTowards(Vector3 target);
  bool Left() const { return left_; }
  // Forgets the last position (after a jump, such as a pooled view put somewhere new).
  void Snap();

 protected:
  void OnFirstFrame() override;
  void OnLateUpdate() override;

 private:
  void Turn(bool left);
  Vector3 last_;
  bool left_ = false;
};

}  // namespace Engine
