#include "platform/engine/Render.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/UiTree.h"

namespace Engine {
namespace {

SDL_Rect ClipToSdl(Rect r) {
  return {static_cast<int>(r.x), static_cast<int>(static_cast<float>(Screen::Height()) - r.yMax()),
          static_cast<int>(r.width), static_cast<int>(r.height)};
}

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

void DrawCanvas(Canvas& canvas, SDL_Renderer* renderer) {
  std::vector<SDL_Rect> clips;
  VisitCanvas(canvas, [&](const UiNode& node) {
    if (node.hasClip) {
      const SDL_Rect c = ClipToSdl(node.clip);
      SDL_RenderSetClipRect(renderer, &c);
    } else {
      SDL_RenderSetClipRect(renderer, nullptr);
    }
    if (node.alpha <= 0) return;
    for (const auto& c : node.object->Components()) {
      auto* g = dynamic_cast<Graphic*>(c.get());
      if (!g || !g->IsActiveAndEnabled()) continue;
      DrawContext ctx{renderer, node.pixelRect, node.alpha, node.canvasScale};
      g->Draw(ctx);
    }
  });
  SDL_RenderSetClipRect(renderer, nullptr);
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
