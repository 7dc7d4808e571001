#pragma once

#include <string>

#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"

// One speech bubble of the tutorials: the guide's portrait and a line of text on a parchment
// plate. Shown at once; it fades out over a quarter second on real time (a pause does not hold it).
class TutorialTextHelpContain : public Engine::Component {
 public:
  static constexpr float FadeSeconds = 0.25f;

  Engine::CanvasGroup* CanvasGroup = nullptr;
  Engine::Text* Text = nullptr;
  Engine::RectTransform* rect = nullptr;
  bool IsActive = false;

  void OnShowText(const std::string& text);
  void OnShowText(const std::string& text, Engine::Vector2 position);
  void OnDeAtive();
  void OnDeactiveOnPause();
  bool IsFading() const { return fadeLeft_ > 0; }
  // Where the tapping hand points to say "tap to go on": the bubble's lower right (pixels).
  Engine::Vector2 TapPoint() const;

 protected:
  void OnUpdate() override;

 private:
  float fadeLeft_ = 0;
};
