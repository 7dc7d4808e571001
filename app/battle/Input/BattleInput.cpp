/*
 * Builds a single object carrying the camera, pointer, gesture and routing components, and links
 * each layer to the one it listens to.
 */
#include "app/battle/Input/BattleInput.h"

#include "app/battle/Camera/IngameCameraManager.h"

InputGestureManager& CreateBattleInput(Engine::World& world, CameraController& camera) {
  world.BeginBatch();
  Engine::GameObject& input = world.CreateObject("BattleInput");
  input.AddComponent<IngameCameraManager>().CameraMoveHandle = &camera;
  auto& pointer = input.AddComponent<PointerInputManager>();
  auto& gestures = input.AddComponent<GestureController>();
  // Set before the batch ends: GestureController::OnCreate subscribes only if it finds an
  // inputManager.
  gestures.inputManager = &pointer;
  auto& routing = input.AddComponent<InputGestureManager>();
  routing.gestureController = &gestures;
  routing.cameraMove = &camera;
  world.EndBatch();
  return routing;
}
