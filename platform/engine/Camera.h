#pragma once

#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"
// The world's renderers come with the camera that draws them.
#include "platform/engine/world/GroundQuad.h"
#include "platform/engine/world/SpriteRenderer.h"
#include "platform/engine/world/WorldRenderer.h"

namespace Engine {

// A perspective camera looking along its transform's forward (+z), up +y.
// Screen points are pixels with y up; viewport points run 0..1.
class Camera : public Component {
 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000;
  Color backgroundColor{0.1f, 0.12f, 0.16f, 1};
  int depth = 0;  // cameras draw in ascending depth
  bool orthographic = false;
  float orthographicSize = 5;  // half the view's height in world units

  float Aspect() const;
  // z of the answer: distance in front of the camera along its forward axis.
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Ray ViewportPointToRay(Vector2 viewport) const;
  Ray ScreenPointToRay(Vector2 screen) const;

  // A world point in the camera's own axes (x right, y up, z ahead).
  Vector3 WorldToView(Vector3 world) const;
  // A view-space point in screen pixels (y up), its depth kept as z.
  Vector3 ViewToScreen(Vector3 view) const;
  // Screen pixels per world unit for something facing the camera this far ahead.
  float PixelsPerUnit(float viewDepth) const;

  static Camera* Main();  // the enabled camera with the lowest depth
  static std::vector<Camera*> ActiveCameras();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
