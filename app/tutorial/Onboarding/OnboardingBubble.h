#pragma once

#include <string>

#include "platform/engine/SceneObject.h"

namespace Engine {
class CanvasGroup;
class Text;
}  // namespace Engine

// The bubble the onboarding speaks in, under the wave display: it pops in, and fades out when
// the step or the player's tap says so.
class OnboardingBubble : public Engine::Component {
 public:
  static constexpr float FadeSeconds = 0.3f;

  Engine::Text* Label = nullptr;
  Engine::CanvasGroup* Group = nullptr;

  static OnboardingBubble& Create(Engine::GameObject& canvas);

  // Pops in over `seconds` (none or less: at once), on unscaled time.
  void Show(const std::string& text, float seconds);
  void FadeOut();
  void HideNow();
  bool IsActive() const;

 protected:
  void OnUpdate() override;

 private:
  float showSeconds_ = 0, elapsed_ = 0;
  bool fading_ = false;
};
