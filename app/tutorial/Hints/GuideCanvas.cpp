#include "app/tutorial/Hints/GuideCanvas.h"

#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/UiBuilder.h"

namespace {
constexpr int kSortingOrder = 40;  // over the HUD (10) and the build menu (30), under the popups (500)
}

Engine::GameObject& CreateGuideCanvas(Engine::World& world, const std::string& name) {
  return Engine::CreateCanvas(world.CreateObject(name), {1280, 720}, 0.5f, kSortingOrder);
}

Engine::Vector2 ScreenToAnchored(const Engine::Component& piece, Engine::Vector2 screen) {
  // The guides' pieces hang from the canvas root, which covers the screen.
  const Engine::Transform* parent = piece.Object().GetTransform().Parent();
  const Engine::Canvas* canvas = parent ? parent->Object().GetComponent<Engine::Canvas>() : nullptr;
  if (!canvas) return {};
  return screen / canvas->ScaleFactor() - canvas->Size() * 0.5f;
}
