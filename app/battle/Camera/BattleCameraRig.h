#pragma once

#include <vector>

#include "app/battle/Camera/CameraController.h"
#include "platform/engine/World.h"

// How the battle camera is set up over a campaign ground.
struct BattleCameraSettings {
  Engine::Rect ground{-40, -48, 80, 96};  // the ground art's world rectangle (x, z)
  float pitch = 50;                       // degrees below the horizon
  // From the camera to the ground at the screen's centre: about 26 pixels
  // a unit there at the default field of view on a 720-pixel-high screen,
  // so a foot soldier stands some 47 pixels tall; wide enough that a base's
  // whole front row of sites shows under the HUD's top.
  float distance = 44.8f;
  float fieldOfView = 34;
  float minZoom = 20;  // a soldier some 82 pixels tall
  float maxZoom = 36;  // some 45 pixels; any wider and the far corners look past an 80-unit map
  // The rig follows the smoothed finger fully each frame, so the ground stays under it.
  float sensitive = 60;
  // Degrees per screen width of finger spread: a pinch across the screen spans the zoom range.
  float zoomsensitive = 20;
};

// The rig (standing on the ground at the view's centre) with its camera.
Engine::Camera& CreateCameraRig(Engine::World& world, const BattleCameraSettings& settings);
// Sets a controller on the rig to the settings; the intro's way points are
// the nearest and farthest rig positions (over our base, over the enemy's)
// that keep the view on the ground.
void SetUpBattleCamera(CameraController& controller, Engine::Camera& camera, const BattleCameraSettings& settings);

// Moves the controller's home view forward, towards the enemy, until every point (the open build
// sites) shows at least `clearance` of the screen's height under its top edge, where the counters
// and the wave display stand; never past the farthest rig position.
void FitHomeUnderHud(CameraController& controller, const std::vector<Engine::Vector3>& points, float clearance);

template <class Controller = CameraController>
Controller& CreateBattleCamera(Engine::World& world, const BattleCameraSettings& settings = {}) {
  Engine::Camera& camera = CreateCameraRig(world, settings);
  auto& controller = camera.GetTransform().Parent()->Object().AddComponent<Controller>();
  SetUpBattleCamera(controller, camera, settings);
  return controller;
}
