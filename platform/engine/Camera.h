#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Sprite.h"

struct SDL_Renderer;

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

  static Camera* Main();  // the enabled camera with the lowest depth
  static std::vector<Camera*> ActiveCameras();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// Something drawn in the world by every camera, far things first.
class WorldRenderer : public Component {
 public:
  int sortingOrder = 0;  // drawn after lower orders, whatever the depth
  virtual void Draw(const Camera& camera, SDL_Renderer* renderer) = 0;
  static std::vector<WorldRenderer*> Active();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// A picture standing upright and facing the camera (units, effects).
class SpriteRenderer : public WorldRenderer {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  Vector2 size{1, 1};      // world units
  Vector2 pivot{0.5f, 0};  // bottom centre stands on the object's position
  // The part of the sprite drawn (a clip sheet's cell), in pixels from its
  // top-left; an empty one draws the whole sprite.
  struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
  } frame;
  bool flipX = false;  // mirrored, for the left facing
  void Draw(const Camera& camera, SDL_Renderer* renderer) override;
};

// A picture lying flat on the object's local x-z plane (ground, shadows, marks).
class GroundQuad : public WorldRenderer {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  Vector2 size{1, 1};
  void Draw(const Camera& camera, SDL_Renderer* renderer) override;
};

}  // namespace Engine
