/*
 * Picks a camera anew on each call: the published one first, then the scene controller's. The
 * result can be null, so callers must check it.
 */
#include "app/battle/Toasts/BattleCamera.h"

#include "app/battle/Camera/IngameCameraManager.h"
#include "app/battle/GameFrontController.h"

const Engine::Camera* BattleCamera() {
  if (const Engine::Camera* published = IngameCameraManager::CameraIngame.Get()) return published;
  if (!GameFrontController::InstanceExists()) return nullptr;
  const CameraController* controller = GameFrontController::Instance()->CameraMoveHandle;
  return controller ? controller->GameCamera.Get() : nullptr;
}
