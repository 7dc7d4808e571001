#include "app/tutorial/Marks/HighLightArenaMark.h"

#include <algorithm>

#include "platform/engine/ui/Canvas.h"

std::vector<Engine::Ref<HighLightArenaMark>>& HighLightArenaMark::Registered() {
  static std::vector<Engine::Ref<HighLightArenaMark>> marks;
  return marks;
}

HighLightArenaMark* HighLightArenaMark::FirstActive(HighLightMarkType kind) {
  for (const Engine::Ref<HighLightArenaMark>& mark : Registered())
    if (HighLightArenaMark* m = mark.Get(); m && m->HighLightType == kind && m->Object().ActiveInHierarchy()) return m;
  return nullptr;
}

Engine::Vector2 HighLightArenaMark::Screen() const {
  const auto* rect = Object().GetComponent<Engine::RectTransform>();
  return rect ? rect->ScreenRect().Center() : Engine::Vector2{};
}

void HighLightArenaMark::OnFirstFrame() { Registered().push_back(this); }

void HighLightArenaMark::OnDestroy() {
  std::erase_if(Registered(), [this](const Engine::Ref<HighLightArenaMark>& mark) { return mark.Raw() == this; });
}
