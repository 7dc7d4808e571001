#include "app/battle/FrontConstains.h"

#include "app/battle/Camera/IngameCameraManager.h"

using Engine::Vector3;

int FrontConstains::LayerOf(std::string_view name) {
  if (name == S_Layer_Constructor) return C_LayerConstructor;
  if (name == S_Layer_BuildArena) return C_LayerBuildArena;
  if (name == S_Layer_Ground) return C_LayerGround;
  return -1;
}

std::optional<Vector3> FrontConstains::GetWorldPosFromScreenPos(Vector3 ScreenPos, const Engine::Camera& camera) {
  const Engine::Ray ray = camera.ScreenPointToRay({ScreenPos.x, ScreenPos.y});
  // A ray level with the ground or rising never meets it ahead of the camera;
  // below the ground the plane is behind.
  if (ray.direction.y >= 0 || ray.origin.y <= 0) return std::nullopt;
  const float t = -ray.origin.y / ray.direction.y;
  Vector3 point = ray.origin + ray.direction * t;
  point.y = 0;
  return point;
}

bool FrontConstains::CheckPosInScreen(Vector3 pos) {
  const Engine::Camera* camera = IngameCameraManager::CameraIngame.Get();
  if (!camera) return false;
  const Vector3 v = camera->WorldToViewportPoint(pos);
  return v.z > camera->nearClip && v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1;
}
