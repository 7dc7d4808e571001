#pragma once

#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"

namespace Engine {
class RectTransform;
}

// A hand or an arrow that bobs towards a point of the screen, its tip on the point.
class ScreenPointer : public Engine::Component {
 public:
  static ScreenPointer& Create(Engine::GameObject& canvas, const std::string& name, const std::string& picture,
                               Engine::Vector2 size, Engine::Vector2 tip);

  void ShowAt(Engine::Vector2 screen);
  void Hide();
  bool Shown() const;

 protected:
  void OnUpdate() override;

 private:
  Engine::RectTransform* rect_ = nullptr;
  Engine::Vector2 point_;
  float phase_ = 0;
};
