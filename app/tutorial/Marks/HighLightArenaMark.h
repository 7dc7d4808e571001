#pragma once

#include <vector>

#include "app/framework/HighLightMarkType.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"

// A place of the interface the spotlight may frame, growing from StartSize to TargetSize
// (canvas units). It registers itself on its first frame.
class HighLightArenaMark : public Engine::Component {
 public:
  Engine::Vector2 StartSize;
  Engine::Vector2 TargetSize;
  HighLightMarkType HighLightType = HighLightMarkType::NONE;

  // The marks of the scene, in registration order.
  static std::vector<Engine::Ref<HighLightArenaMark>>& Registered();
  // The first active mark of a kind; none when no such mark is shown.
  static HighLightArenaMark* FirstActive(HighLightMarkType kind);
  // Its centre on the screen, in pixels.
  Engine::Vector2 Screen() const;

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;
};
