/*
 * Shows the onboarding's text on a plate and animates it by unscaled time, so it moves even while
 * the game is paused. Show and FadeOut each restart one shared clock, and OnUpdate turns it into
 * alpha and scale, hiding the plate when a fade ends.
 */
#include "app/tutorial/Onboarding/OnboardingBubble.h"

#include <algorithm>

#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "app/tutorial/Hints/GuideArt.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/UiBuilder.h"

namespace {
const Engine::Color kInk(0.22f, 0.14f, 0.07f);
}

OnboardingBubble& OnboardingBubble::Create(Engine::GameObject& canvas) {
  Engine::GameObject& plate =
      Engine::CreateUi(canvas, "Bubble", {{0.5f, 1}, {0.5f, 1}, {640, 104}, {0, -196}, {0.5f, 1}});
  Engine::AddImage(plate, LayoutSprite(GuideArt::Bubble)).raycastTarget = false;
  Engine::GameObject& text = Engine::CreateUi(plate, "Text", Engine::UiBox::Fill());
  auto* rect = text.GetComponent<Engine::RectTransform>();
  // Negative sizes shrink the stretched text inside its plate: 640 x 104 leaves 584 x 80.
  rect->sizeDelta = {-56, -24};
  auto& label = Engine::AddText(text, "", 23, kInk);
  label.wrap = true;
  label.bold = true;
  auto& bubble = plate.AddComponent<OnboardingBubble>();
  bubble.Label = &label;
  bubble.Group = &plate.AddComponent<Engine::CanvasGroup>();
  bubble.Group->blocksRaycasts = false;
  plate.SetActive(false);
  return bubble;
}

void OnboardingBubble::Show(const std::string& text, float seconds) {
  Label->text = text;
  showSeconds_ = seconds;
  elapsed_ = 0;
  fading_ = false;
  Object().SetActive(true);
  // Applies the first alpha and scale now; otherwise the plate could appear for a frame with the
  // values of its last fade.
  OnUpdate();
}

void OnboardingBubble::FadeOut() {
  if (!IsActive()) return;
  fading_ = true;
  elapsed_ = 0;
}

void OnboardingBubble::HideNow() { Object().SetActive(false); }

bool OnboardingBubble::IsActive() const { return Object().ActiveSelf(); }

void OnboardingBubble::OnUpdate() {
  elapsed_ += Engine::Time::UnscaledDeltaTime();
  if (fading_) {
    // Clamped so that the test for exactly 0 holds; halfway, at 0.15 s, alpha is 0.5.
    Group->alpha = std::max(0.f, 1 - elapsed_ / FadeSeconds);
    if (Group->alpha == 0) HideNow();
    return;
  }
  // A time of zero or less gives full size at once and avoids the division. Halfway through, the
  // scale is 0.925.
  const float t = showSeconds_ > 0 ? std::min(1.f, elapsed_ / showSeconds_) : 1.f;
  Group->alpha = t;
  const float scale = 0.85f + 0.15f * t;
  Object().GetTransform().localScale = {scale, scale, 1};
}
