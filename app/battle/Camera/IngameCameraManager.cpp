/*
 * Only the registered instance fills or clears the static CameraIngame, so a duplicate manager
 * being destroyed cannot take the camera from the one in use.
 */
#include "app/battle/Camera/IngameCameraManager.h"

#include "app/battle/Camera/CameraController.h"

void IngameCameraManager::OnCreate() {
  Singleton::OnCreate();
  if (!IsRegisteredInstance()) return;
  CameraIngame = CameraMoveHandle ? CameraMoveHandle->GameCamera : Engine::Ref<Engine::Camera>(Engine::Camera::Main());
}

void IngameCameraManager::OnDestroy() {
  if (IsRegisteredInstance()) CameraIngame = {};
  Singleton::OnDestroy();
}
