#pragma once

#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/pool/ObjectPool.h"

// One line of toast: slides up from below into place, then fades and goes back to its pool.
class Toast : public Engine::Component {
 public:
  static constexpr float kSlideSeconds = 1.5f;
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kSlideFrom = 1000;  // canvas units below its place

  Engine::CanvasGroup* Canvas = nullptr;
  Engine::Text* ContentTxt = nullptr;

  void SetUp(Pool::ObjectPool& pool, const std::string& message);
};
