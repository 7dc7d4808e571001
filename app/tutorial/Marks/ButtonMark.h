#pragma once

#include <vector>

#include "app/tutorial/Marks/HighLightMarkType.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Button.h"

// A button a guide step may wait for. It registers itself on its first frame.
class ButtonMark : public Engine::Component {
 public:
  HighLightMarkType ButtonType = HighLightMarkType::NONE;
  Engine::Button* Btn = nullptr;

  // The marks of the scene, in registration order.
  static std::vector<Engine::Ref<ButtonMark>>& Registered();

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;
};
