#include "app/tutorial/Hints/GuideCanvas.h"

#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/UiBuilder.h"

namespace {
constexpr int kSortingOrder = 40;  // over the HUD (10) and the build menu (30), under the popups (500)
}

Engine::GameObject& CreateGuideCanvas(Engine::World& world, const std::string& name) {
  return Engine::CreateCanvas(world.CreateObject(name), {1280, 720}, 0.5f, kSortingOrder);
}

Engine::Vector2 ScreenToAnchored(const Engine::RectTransform& parent, Engine::Vector2 screen) {
  const Engine::Rect local = parent.LocalRect();
  // The child's anchor is the parent's centre; the local rectangle is measured from its pivot.
  return parent.ScreenToLocal(screen) - local.Center();
}
