/*
 * Builds a speech bubble from UI objects and animates it with two timers on unscaled time. Showing
 * text resets both timers and activates the object; hiding only arms the fade timer, and OnUpdate
 * then lowers the alpha and deactivates the object when it runs out. A running fade takes
 * precedence over the pop, so showing text has to clear it first.
 */
#include "app/tutorial/TutorialTextHelpContain.h"

#include <algorithm>

#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "app/tutorial/GuideArt.h"
#include "platform/engine/Time.h"

namespace {
const Engine::Color kInk(0.24f, 0.15f, 0.07f);

Engine::Image& Picture(Engine::GameObject& parent, const char* name, const Engine::UiBox& box,
                       const std::string& address) {
  Engine::Image& image = Engine::AddImage(Engine::CreateUi(parent, name, box), LayoutSprite(address));
  image.raycastTarget = false;
  return image;
}
}  // namespace

TutorialTextHelpContain& TutorialTextHelpContain::Create(Engine::GameObject& parent, const std::string& name,
                                                         const Engine::UiBox& box) {
  Engine::GameObject& root = Engine::CreateUi(parent, name, box);
  auto& bubble = root.AddComponent<TutorialTextHelpContain>();
  bubble.CanvasGroup = &root.AddComponent<Engine::CanvasGroup>();
  bubble.CanvasGroup->blocksRaycasts = false;
  bubble.rect = root.GetComponent<Engine::RectTransform>();
  Picture(root, "Plate", Engine::UiBox::Fill(), GuideArt::TutorialBubble).type = Engine::Image::Type::Sliced;
  Picture(root, "Guide", {{0, 0.5f}, {0, 0.5f}, {118, 118}, {-22, 8}, {0, 0.5f}}, GuideArt::Guide);
  Engine::GameObject& label = Engine::CreateUi(root, "Text", {{0, 0}, {1, 1}, {-150, -36}, {52, 0}, {0.5f, 0.5f}});
  Engine::Text& text = Engine::AddText(label, "", 23, kInk, Engine::TextAnchor::MiddleLeft);
  text.wrap = true;
  text.bold = true;
  bubble.Text = &text;
  root.SetActive(false);
  return bubble;
}

void TutorialTextHelpContain::OnShowText(const std::string& text, float popSeconds) {
  if (Text) Text->text = text;
  fadeLeft_ = 0;  // a running fade is dropped, not completed
  popSeconds_ = popSeconds;
  popped_ = 0;
  IsActive = true;
  Object().SetActive(true);
  // Applies the first step at once, so the alpha and scale left by an earlier show or fade are
  // replaced before this call returns.
  OnUpdate();
}

void TutorialTextHelpContain::OnShowText(const std::string& text, Engine::Vector2 position) {
  if (rect) rect->SetAnchoredPosition(position);
  OnShowText(text);
}

void TutorialTextHelpContain::OnDeAtive() {
  // Without this check, a second call during the fade would start it again from full alpha.
  if (!IsActive) return;
  fadeLeft_ = FadeSeconds;
  IsActive = false;
}

void TutorialTextHelpContain::OnDeactiveOnPause() {
  fadeLeft_ = 0;
  IsActive = false;
  Object().SetActive(false);
}

void TutorialTextHelpContain::OnUpdate() {
  const float delta = Engine::Time::UnscaledDeltaTime();
  if (fadeLeft_ > 0) {
    fadeLeft_ -= delta;
    // With 0.1 s left the alpha is 0.1 / 0.25 = 0.4; the zero branch keeps it from going negative
    // on the last step.
    if (CanvasGroup) CanvasGroup->alpha = fadeLeft_ > 0 ? fadeLeft_ / FadeSeconds : 0;
    if (fadeLeft_ <= 0) Object().SetActive(false);
    return;
  }
  if (!IsActive) return;
  popped_ += delta;
  // Halfway through the pop t is 0.5, giving alpha 0.5 and scale 0.925. A popSeconds of zero skips
  // the division and gives full size.
  const float t = popSeconds_ > 0 ? std::min(1.f, popped_ / popSeconds_) : 1.f;
  if (CanvasGroup) CanvasGroup->alpha = t;
  const float scale = 0.85f + 0.15f * t;
  Object().GetTransform().localScale = {scale, scale, 1};
}

Engine::Vector2 TutorialTextHelpContain::TapPoint() const {
  if (!rect) return {};
  const Engine::Rect r = rect->ScreenRect();
  return {r.x + r.width - 40, r.y + 30};
}
