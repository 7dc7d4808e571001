/*
 * Builds the camera as a child of a rig on the ground, so that panning moves the rig while the eye
 * keeps its offset and tilt. The controller is then given its settings, its bounds and its two way
 * points, and the home view can afterwards be shifted until given points clear the top of the
 * screen.
 */
#include "app/battle/Camera/BattleCameraRig.h"

#include <cmath>

#include "app/battle/FrontConstains.h"
#include "platform/engine/Screen.h"

using Engine::Vector3;

namespace {

// The middle of the ground the camera sees, along z, relative to the rig.
float ViewCentreZ(const Engine::Camera& camera, Vector3 rig) {
  const float h = static_cast<float>(Engine::Screen::Height());
  const auto nearEdge = FrontConstains::GetWorldPosFromScreenPos({0, 0, 0}, camera);
  const auto farEdge = FrontConstains::GetWorldPosFromScreenPos({0, h, 0}, camera);
  // Edges seen at z -15 and 25 with the rig at 0 give 5; if either edge misses the ground the
  // answer is 0 and no correction is made.
  return nearEdge && farEdge ? (nearEdge->z + farEdge->z) / 2 - rig.z : 0;
}

}  // namespace

Engine::Camera& CreateCameraRig(Engine::World& world, const BattleCameraSettings& s) {
  Engine::GameObject& rig = world.CreateObject("CameraRig");
  Engine::GameObject& eye = world.CreateObject("BattleCamera", &rig.GetTransform());
  auto& camera = eye.AddComponent<Engine::Camera>();
  camera.fieldOfView = s.fieldOfView;
  const float pitch = s.pitch * 3.14159265f / 180;
  // At a pitch of 50 degrees and a distance of 44.8 the eye stands about 34.3 up and 28.8 back.
  eye.GetTransform().localPosition = {0, s.distance * std::sin(pitch), -s.distance * std::cos(pitch)};
  eye.GetTransform().localRotation = Engine::Quaternion::Euler(s.pitch, 0, 0);
  // Centre the seen ground on the rig, so symmetric pan bounds fit it.
  eye.GetTransform().localPosition.z -= ViewCentreZ(camera, rig.GetTransform().Position());
  return camera;
}

void SetUpBattleCamera(CameraController& controller, Engine::Camera& camera, const BattleCameraSettings& s) {
  controller.GameCamera = &camera;
  controller.cacheTransform = camera.GetTransform().Parent();
  controller.GroundArea = s.ground;
  controller.minZoom = s.minZoom;
  controller.maxZoom = s.maxZoom;
  controller.sensitive = s.sensitive;
  controller.zoomsensitive = s.zoomsensitive;
  controller.screenSize = {static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height())};
  // Comes after the camera, rig, ground and zoom are set and before the way points, which read the
  // bound: a bound of 20 around centre 0 puts Home at z -20 and Enemy at 20.
  controller.FitBoundsToGround();
  const Vector3 centre{s.ground.Center().x, 0, s.ground.Center().y};
  controller.Home = centre - Vector3{0, 0, controller.RestrictionMinBound.z};
  controller.Enemy = centre + Vector3{0, 0, controller.RestrictionMinBound.z};
}

void FitHomeUnderHud(CameraController& controller, const std::vector<Vector3>& points, float clearance) {
  if (!controller.GameCamera || !controller.cacheTransform) return;
  const Engine::Camera& camera = *controller.GameCamera;
  Engine::Transform& rig = *controller.cacheTransform;
  const Vector3 was = rig.localPosition;
  // Screen y grows upwards: a height of 720 and a clearance of 0.1 put the limit at 648.
  const float limit = static_cast<float>(Engine::Screen::Height()) * (1 - clearance);
  const auto clear = [&] {
    for (const Vector3& p : points) {
      const Vector3 at = camera.WorldToScreenPoint(p);
      // Points behind the camera are not counted as hidden.
      if (at.z > 0 && at.y > limit) return false;
    }
    return true;
  };
  constexpr float kStep = 0.25f;  // world units: a few pixels on the screen
  Vector3 home = controller.Home;
  // Each trial moves the real rig, because the projection depends on it. If the points never
  // clear, the search ends at the last step that does not pass Enemy.
  for (rig.localPosition = home; !clear() && home.z + kStep <= controller.Enemy.z; rig.localPosition = home)
    home.z += kStep;
  controller.Home = home;
  // Only Home changes; the rig returns to where it stood before the trials.
  rig.localPosition = was;
}
