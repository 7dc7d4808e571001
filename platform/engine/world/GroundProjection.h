#pragma once

#include "platform/engine/Math.h"

namespace Engine {

class Camera;

// How the ground plane y = height lands on the screen for a camera that only
// pitches (the battle camera never yaws or rolls): every ground row of
// constant z is one screen row at one depth with one horizontal scale, so a
// picture or shape lying on the ground is drawn as horizontal spans, exactly
// in perspective, with plain scaled copies and rectangle fills.
// Rows are screen pixel rows counted from the top, as SDL draws.
class GroundProjection {
 public:
  // Reads the camera once: a projection is made for one frame's drawing.
  GroundProjection(const Camera& camera, float height);

  // False for a camera that yaws, rolls or looks up: spans would be wrong.
  bool Valid() const { return valid_; }
  float Depth(float z) const { return base_.z + step_.z * z; }
  float Row(float z) const;
  // The ground row seen through a screen row (any real number of it).
  float ZAtRow(float row) const;
  float ScreenX(float x, float depth) const;
  float WorldX(float screenX, float depth) const;
  // The ground rows on screen and in front of the near plane, nearest first;
  // false when none is.
  bool VisibleZ(float& nearZ, float& farZ) const;

 private:
  float Scale(float depth) const { return orthographic_ ? unitScale_ : unitScale_ / depth; }

  float halfWidth_ = 0, halfHeight_ = 0;
  float unitScale_ = 0;  // pixels per unit at depth 1 (at any depth when orthographic)
  bool orthographic_ = false;
  float nearClip_ = 0, farClip_ = 0;
  Vector3 base_;  // view-space point of ground row z = 0 under the camera
  Vector3 step_;  // view-space change per unit of z
  float cameraX_ = 0;
  bool valid_ = false;
};

}  // namespace Engine
