/*
 * Searches the registered marks in the order they joined, passing over those that are gone or
 * inactive; a mark without a RectTransform gives a default point.
 */
#include "app/tutorial/Marks/HighLightArenaMark.h"

#include "platform/engine/ui/Canvas.h"

HighLightArenaMark* HighLightArenaMark::FirstActive(HighLightMarkType kind) {
  for (const Engine::Ref<HighLightArenaMark>& mark : Registered())
    if (HighLightArenaMark* m = mark.Get(); m && m->HighLightType == kind && m->Object().ActiveInHierarchy()) return m;
  return nullptr;
}

Engine::Vector2 HighLightArenaMark::Screen() const {
  const auto* rect = Object().GetComponent<Engine::RectTransform>();
  return rect ? rect->ScreenRect().Center() : Engine::Vector2{};
}
