#include "app/tutorial/TutorialTextHelpContain.h"

#include "platform/engine/Time.h"

void TutorialTextHelpContain::OnShowText(const std::string& text) {
  if (Text) Text->text = text;
  fadeLeft_ = 0;  // a running fade is dropped, not completed
  if (CanvasGroup) CanvasGroup->alpha = 1;
  IsActive = true;
  Object().SetActive(true);
}

void TutorialTextHelpContain::OnShowText(const std::string& text, Engine::Vector2 position) {
  if (rect) rect->SetAnchoredPosition(position);
  OnShowText(text);
}

void TutorialTextHelpContain::OnDeAtive() {
  fadeLeft_ = FadeSeconds;
  IsActive = false;
}

void TutorialTextHelpContain::OnDeactiveOnPause() {
  fadeLeft_ = 0;
  IsActive = false;
  Object().SetActive(false);
}

void TutorialTextHelpContain::OnUpdate() {
  if (fadeLeft_ <= 0) return;
  fadeLeft_ -= Engine::Time::UnscaledDeltaTime();
  if (CanvasGroup) CanvasGroup->alpha = fadeLeft_ > 0 ? fadeLeft_ / FadeSeconds : 0;
  if (fadeLeft_ <= 0) Object().SetActive(false);
}

Engine::Vector2 TutorialTextHelpContain::TapPoint() const {
  if (!rect) return {};
  const Engine::Rect r = rect->ScreenRect();
  return {r.x + r.width - 40, r.y + 30};
}
