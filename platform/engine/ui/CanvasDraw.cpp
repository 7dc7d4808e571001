/*
 * Draws a canvas by visiting its nodes, setting each node's clip and handing its active graphics a
 * context in screen pixels.
 */
#include "platform/engine/ui/CanvasDraw.h"

#include <SDL.h>

#include "platform/engine/Screen.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/UiTree.h"

namespace Engine {
namespace {

SDL_Rect ClipToSdl(Rect r) {
  // SDL counts y down from the top, so yMax gives the top edge: on a 1080-high screen, y 100 and
  // height 200 start at 1080 - 300 = 780.
  return {static_cast<int>(r.x), static_cast<int>(static_cast<float>(Screen::Height()) - r.yMax()),
          static_cast<int>(r.width), static_cast<int>(r.height)};
}

}  // namespace

void DrawCanvas(Canvas& canvas, SDL_Renderer* renderer) {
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
      const DrawContext ctx{renderer,        node.pixelRect,     node.alpha, node.canvasScale,
                            node.Rotation(), node.PivotPixels(), node.grey,  node.layout.scale};
      g->Draw(ctx);
    }
  });
  // The clip stays set on the renderer and would cut later drawing.
  SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace Engine
