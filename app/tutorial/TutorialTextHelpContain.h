#pragma once

#include <string>

#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/UiBuilder.h"

// The tutorials' speech bubble: the guide's portrait and a line of text on a parchment plate.
// It pops in (or shows at once) and fades out over a quarter second, on real time: a pause
// holds neither.
class TutorialTextHelpContain : public Engine::Component {
 public:
  static constexpr float FadeSeconds = 0.25f;

  Engine::CanvasGroup* CanvasGroup = nullptr;
  Engine::Text* Text = nullptr;
  Engine::RectTransform* rect = nullptr;
  bool IsActive = false;  // shown and not fading

  // A hidden bubble in `box` of `parent`.
  static TutorialTextHelpContain& Create(Engine::GameObject& parent, const std::string& name, const Engine::UiBox& box);

  // Pops in over `popSeconds` (none or less: at once).
  void OnShowText(const std::string& text, float popSeconds = 0);
  void OnShowText(const std::string& text, Engine::Vector2 position);
  // Fades out; nothing when it is already going.
  void OnDeAtive();
  void OnDeactiveOnPause();
  bool IsFading() const { return fadeLeft_ > 0; }
  // Still on screen, fading or not.
  bool Visible() const { return Object().ActiveSelf(); }
  // Where the tapping hand points to say "tap to go on": the bubble's lower right (pixels).
  Engine::Vector2 TapPoint() const;

 protected:
  void OnUpdate() override;

 private:
  float fadeLeft_ = 0;
  float popSeconds_ = 0, popped_ = 0;
};
