#include "app/tutorial/GuideCanvas.h"

#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/UiBuilder.h"

namespace {
constexpr int kSortingOrder = 40;  // over the HUD (10) and the build menu (30), under the popups (500)
}

Engine::GameObject& CreateGuideCanvas(Engine::World& world, const std::string& name) {
  return Engine::CreateCanvas(world.CreateObject(name), {1280, 720}, 0.5f, kSortingOrder);
}
