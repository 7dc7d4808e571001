#pragma once

#include "app/framework/Singleton.h"
#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"

class CameraController;

// Publishes the battle camera: every screen-to-ground conversion and
// on-screen test of the battle goes through CameraIngame.
class IngameCameraManager : public Singleton<IngameCameraManager> {
 public:
  Engine::Ref<CameraController> CameraMoveHandle;
  static inline Engine::Ref<Engine::Camera> CameraIngame;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};
