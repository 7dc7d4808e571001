#pragma once

#include <functional>

#include "app/framework/HighLightMarkType.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Button.h"

// Lets a scene mark its own widgets for the guides without knowing the guides' classes: the
// guides' folder fills the hooks at start-up; unset, nothing is marked.
struct GuideMarks {
  // A button a guide step may wait for.
  static inline std::function<void(Engine::GameObject&, HighLightMarkType, Engine::Button&)> MarkButton;
  // A place the spotlight may frame, growing from startSize to targetSize (canvas units).
  static inline std::function<void(Engine::GameObject&, HighLightMarkType, Engine::Vector2 startSize,
                                   Engine::Vector2 targetSize)>
      MarkPlace;

  static void Button(Engine::GameObject& widget, HighLightMarkType kind, Engine::Button& button) {
    if (MarkButton) MarkButton(widget, kind, button);
  }
  static void Place(Engine::GameObject& widget, HighLightMarkType kind, Engine::Vector2 startSize,
                    Engine::Vector2 targetSize) {
    if (MarkPlace) MarkPlace(widget, kind, startSize, targetSize);
  }
};
