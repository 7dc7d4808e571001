#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
class World;
}  // namespace Engine

// The spotlight: darkens the screen but a rectangle round a point, behind a glowing rim, or but
// a soft round hole. It grows on unscaled time (it runs while the battle stops) and fades in on
// scaled time. It takes no touches: the player reaches what it frames.
class HighLightArena : public Engine::Component {
 public:
  static constexpr float FadeSeconds = 0.5f;

  Engine::RectTransform* myRect = nullptr;  // its size is the lit rectangle
  Engine::CanvasGroup* canvasG = nullptr;
  Engine::Vector2 StartSize;
  bool FadeIn = true;  // false: it shows at full strength as soon as it is active

  static HighLightArena& Create(Engine::GameObject& parent, bool round = false);

  void ShowHighLight(Engine::Vector2 screen, Engine::Vector2 startSize, Engine::Vector2 endSize, float seconds);
  void ShowHightLightOnPause(Engine::Vector2 screen, Engine::Vector2 startSize, Engine::Vector2 endSize);
  // Shrinks the lit rectangle back to its start size, then to nothing (the darkening stays).
  void HideHighLight(float seconds);
  void OnHideHighLightOnPause();
  // Fades out, then goes.
  void OnCustomDisable();
  // Keeps the lit rectangle on a point that moves (a site while the camera pans).
  void MoveTo(Engine::Vector2 screen);
  // Whole canvas units, so the dark panes meet without a seam.
  void SetSize(Engine::Vector2 size);

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  struct Tween {
    Engine::Vector2 from, to;
    float seconds = 0, elapsed = 0;
    bool unscaled = true, zeroAtEnd = false, running = false;
  };
  Tween size_;
  Engine::GameObject* rim_ = nullptr;  // goes with a lit rectangle shrunk to nothing
  float fadeTo_ = 1;
};
