/*
 * Shows a refusal line by clearing the old children, building a new text under this object and
 * running a chain of tweens that ends by destroying it.
 */
#include "app/battle/Hud/FeedbackTexts.h"

#include "platform/engine/Tweens.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/UiBuilder.h"

using namespace Engine;

void FeedbackTexts::OnGoldRequired() { Show(GoldRequiredText); }
void FeedbackTexts::OnLimitReached() { Show(LimitReachedText); }

void FeedbackTexts::Show(const std::string& text) {
  for (Transform* child : GetTransform().Children()) World::Current().Destroy(child->Object());
  GameObject& line = CreateUi(Object(), "Feedback", UiBox::Fill());
  auto& group = line.AddComponent<CanvasGroup>();
  group.alpha = 0;
  // The line must not swallow presses meant for the buttons beneath it.
  group.blocksRaycasts = false;
  auto& label = AddText(line, text, 34, Color(1, 0.86f, 0.4f));
  label.bold = true;
  label.SetOutline(Color(0.25f, 0.05f, 0.02f), 3).SetShadow(Color(0, 0, 0, 0.5f), {2, -3});
  line.GetTransform().localScale = {0.4f, 0.4f, 1};
  DoScale(line.GetTransform(), Vector3::One(), 0.25f).SetEase(Tween::Ease::OutBack);
  // In, a moment to read, out.
  DoFade(group, 1, 0.25f).OnComplete([&group, &line] {
    // The fade out starts 0.9 s after the fade in ends, so a line lasts 0.25 + 0.9 + 0.4 = 1.55 s.
    DoFade(group, 0, 0.4f).SetDelay(0.9f).OnComplete([&line] { World::Current().Destroy(line); });
  });
}
