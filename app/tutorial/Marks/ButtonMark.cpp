#include "app/tutorial/Marks/ButtonMark.h"

#include <algorithm>

std::vector<Engine::Ref<ButtonMark>>& ButtonMark::Registered() {
  static std::vector<Engine::Ref<ButtonMark>> marks;
  return marks;
}

void ButtonMark::OnFirstFrame() { Registered().push_back(this); }

void ButtonMark::OnDestroy() {
  std::erase_if(Registered(), [this](const Engine::Ref<ButtonMark>& mark) { return mark.Raw() == this; });
}
