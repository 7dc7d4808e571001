#pragma once

#include <vector>

#include "platform/engine/SceneObject.h"

struct SDL_Renderer;

namespace Engine {

class Camera;

// Something drawn flat on the screen at a world point (health bars), after
// the world and before the canvases, through the main camera.
class ScreenOverlay : public Component {
 public:
  virtual void Draw(const Camera& camera, SDL_Renderer* renderer) = 0;
  static const std::vector<ScreenOverlay*>& Active();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
