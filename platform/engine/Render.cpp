#include "platform/engine/Render.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Textures.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasDraw.h"
#include "platform/engine/world/ScreenOverlay.h"

namespace Engine {
namespace {

struct Sorted {
  WorldRenderer* renderer;
  int order;
  float depth;
  int index;  // keeps equal depths in the order they were enabled
};

void DrawWorld(const Camera& camera, SDL_Renderer* renderer) {
  // Kept between frames: sorting allocates nothing once it has grown.
  static std::vector<Sorted> sorted;
  sorted.clear();
  int index = 0;
  for (WorldRenderer* w : WorldRenderer::Active())
    sorted.push_back({w, w->sortingOrder, w->SortDepth(camera), index++});
  std::sort(sorted.begin(), sorted.end(), [](const Sorted& a, const Sorted& b) {
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.index < b.index;
  });
  for (const Sorted& s : sorted) s.renderer->Draw(camera, renderer);
}

void DrawOverlays(SDL_Renderer* renderer) {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  for (ScreenOverlay* o : ScreenOverlay::Active()) o->Draw(*camera, renderer);
}

}  // namespace

void DrawFrame(SDL_Renderer* renderer) {
  const auto cameras = Camera::ActiveCameras();
  const Color bg = cameras.empty() ? Color::Black() : cameras.front()->backgroundColor;
  SDL_SetRenderDrawColor(renderer, bg.R8(), bg.G8(), bg.B8(), 255);
  SDL_RenderClear(renderer);
  for (Camera* camera : cameras) DrawWorld(*camera, renderer);
  DrawOverlays(renderer);
  // Pictures and fills leave their blend as they like it; the canvas expects blending.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  for (Canvas* canvas : Canvas::ActiveCanvases()) DrawCanvas(*canvas, renderer);
  AgeSizedTextures();
}

}  // namespace Engine
