#include "platform/engine/Render.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasDraw.h"

namespace Engine {
namespace {

void DrawWorld(const Camera& camera, SDL_Renderer* renderer) {
  auto renderers = WorldRenderer::Active();
  std::vector<std::pair<WorldRenderer*, float>> sorted;
  for (WorldRenderer* w : renderers) {
    sorted.emplace_back(w, camera.WorldToViewportPoint(w->GetTransform().Position()).z);
  }
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
    if (a.first->sortingOrder != b.first->sortingOrder) return a.first->sortingOrder < b.first->sortingOrder;
    return a.second > b.second;
  });
  for (auto& [w, z] : sorted) {
    if (z > camera.nearClip && z < camera.farClip) w->Draw(camera, renderer);
  }
}

}  // namespace

void DrawFrame(SDL_Renderer* renderer) {
  const auto cameras = Camera::ActiveCameras();
  const Color bg = cameras.empty() ? Color::Black() : cameras.front()->backgroundColor;
  SDL_SetRenderDrawColor(renderer, bg.R8(), bg.G8(), bg.B8(), 255);
  SDL_RenderClear(renderer);
  for (Camera* camera : cameras) DrawWorld(*camera, renderer);
  for (Canvas* canvas : Canvas::ActiveCanvases()) DrawCanvas(*canvas, renderer);
}

}  // namespace Engine
