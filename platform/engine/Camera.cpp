#include "platform/engine/Camera.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Screen.h"
#include "platform/engine/Textures.h"

namespace Engine {
namespace {

template <class T>
std::vector<T*>& Registry() {
  static std::vector<T*> list;
  return list;
}

template <class T>
void Remove(T* item) {
  auto& r = Registry<T>();
  r.erase(std::remove(r.begin(), r.end(), item), r.end());
}

float TanHalf(const Camera& c) { return std::tan(c.fieldOfView * 3.14159265f / 360.0f); }

SDL_FPoint ToSdl(Vector3 screen) { return {screen.x, static_cast<float>(Screen::Height()) - screen.y}; }

void DrawQuad(SDL_Renderer* r, const std::shared_ptr<Sprite>& sprite, Color color, const Camera& cam,
              const Vector3 corners[4]) {
  SDL_Vertex v[4];
  const SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  for (int i = 0; i < 4; ++i) {
    const Vector3 s = cam.WorldToScreenPoint(corners[i]);
    if (s.z <= cam.nearClip) return;  // partly behind the camera: skip rather than smear
    v[i].position = ToSdl(s);
    v[i].color = {color.R8(), color.G8(), color.B8(), color.A8()};
    v[i].tex_coord = uv[i];
  }
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_Texture* tex = sprite ? TextureFor(r, sprite->Surface()) : nullptr;
  if (tex) {
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
  }
  SDL_RenderGeometry(r, tex, v, 4, indices, 6);
}

}  // namespace

float Camera::Aspect() const { return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()); }

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Transform& t = GetTransform();
  const Vector3 v = t.Rotation().Inverse() * (world - t.Position());
  if (orthographic) {
    const float hh = orthographicSize > 0 ? orthographicSize : 1;
    return {(v.x / (hh * Aspect()) + 1) / 2, (v.y / hh + 1) / 2, v.z};
  }
  const float th = TanHalf(*this);
  if (std::abs(v.z) < 1e-6f) return {0.5f, 0.5f, v.z};
  const float x = v.x / (v.z * th * Aspect());
  const float y = v.y / (v.z * th);
  return {(x + 1) / 2, (y + 1) / 2, v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 vp = WorldToViewportPoint(world);
  return {vp.x * static_cast<float>(Screen::Width()), vp.y * static_cast<float>(Screen::Height()), vp.z};
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
  if (orthographic) {
    const Transform& t = GetTransform();
    const float hh = orthographicSize;
    const Vector3 offset{(viewport.x * 2 - 1) * hh * Aspect(), (viewport.y * 2 - 1) * hh, 0};
    return {t.Position() + t.Rotation() * offset, t.Forward()};
  }
  const float th = TanHalf(*this);
  const Vector3 local{(viewport.x * 2 - 1) * th * Aspect(), (viewport.y * 2 - 1) * th, 1};
  const Transform& t = GetTransform();
  return {t.Position(), (t.Rotation() * local).Normalized()};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  return ViewportPointToRay(
      {screen.x / static_cast<float>(Screen::Width()), screen.y / static_cast<float>(Screen::Height())});
}

void Camera::OnEnable() { Registry<Camera>().push_back(this); }
void Camera::OnDisable() { Remove<Camera>(this); }

std::vector<Camera*> Camera::ActiveCameras() {
  auto list = Registry<Camera>();
  std::stable_sort(list.begin(), list.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return list;
}

Camera* Camera::Main() {
  auto list = ActiveCameras();
  return list.empty() ? nullptr : list.front();
}

void WorldRenderer::OnEnable() { Registry<WorldRenderer>().push_back(this); }
void WorldRenderer::OnDisable() { Remove<WorldRenderer>(this); }
std::vector<WorldRenderer*> WorldRenderer::Active() { return Registry<WorldRenderer>(); }

void SpriteRenderer::Draw(const Camera& cam, SDL_Renderer* r) {
  const Transform& t = GetTransform();
  const Transform& ct = cam.GetTransform();
  const Vector3 right = ct.Rotation() * Vector3::Right();
  const Vector3 up = ct.Rotation() * Vector3::Up();
  const Vector3 scale = t.LossyScale();
  const float w = size.x * scale.x, h = size.y * scale.y;
  const Vector3 base = t.Position() - right * (w * pivot.x) - up * (h * pivot.y);
  const Vector3 corners[4] = {base, base + right * w, base + right * w + up * h, base + up * h};
  DrawQuad(r, sprite, color, cam, corners);
}

void GroundQuad::Draw(const Camera& cam, SDL_Renderer* r) {
  const Transform& t = GetTransform();
  const float hx = size.x / 2, hz = size.y / 2;
  const Vector3 corners[4] = {t.TransformPoint({-hx, 0, -hz}), t.TransformPoint({hx, 0, -hz}),
                              t.TransformPoint({hx, 0, hz}), t.TransformPoint({-hx, 0, hz})};
  DrawQuad(r, sprite, color, cam, corners);
}

}  // namespace Engine
