#pragma once

#include <algorithm>
#include <vector>

#include "platform/engine/SceneObject.h"

// The marks of one kind in the scene, in the order they came: a mark joins on its first frame
// (so one made after a step has looked is still found when it looks again) and leaves as it goes.
template <class Mark>
class MarkRegistry : public Engine::Component {
 public:
  static std::vector<Engine::Ref<Mark>>& Registered() {
    static std::vector<Engine::Ref<Mark>> marks;
    return marks;
  }

 protected:
  void OnFirstFrame() override { Registered().push_back(static_cast<Mark*>(this)); }
  void OnDestroy() override {
    std::erase_if(Registered(), [this](const Engine::Ref<Mark>& mark) { return mark.Raw() == this; });
  }
};
