/*
 * Shows a picture bobbing above a screen point. ShowAt stores the point and OnUpdate places the
 * picture from it each time, so a caller whose target moves must call ShowAt again. The object's
 * active flag is the only record of being shown.
 */
#include "app/tutorial/Hints/ScreenPointer.h"

#include <cmath>

#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "app/tutorial/Hints/GuideCanvas.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/UiBuilder.h"

namespace {
constexpr float kBob = 14;     // canvas units the pointer lifts off its point
constexpr float kBobRate = 7;  // radians a second (unscaled: it moves on while the battle stops)
}  // namespace

ScreenPointer& ScreenPointer::Create(Engine::GameObject& canvas, const std::string& name, const std::string& picture,
                                     Engine::Vector2 size, Engine::Vector2 tip) {
  // The tip becomes the pivot, so the anchored position places the tip and not the picture's
  // middle.
  Engine::GameObject& object = Engine::CreateUi(canvas, name, {{0.5f, 0.5f}, {0.5f, 0.5f}, size, {}, tip});
  Engine::AddImage(object, LayoutSprite(picture)).raycastTarget = false;
  auto& pointer = object.AddComponent<ScreenPointer>();
  pointer.rect_ = object.GetComponent<Engine::RectTransform>();
  object.SetActive(false);
  return pointer;
}

void ScreenPointer::ShowAt(Engine::Vector2 screen) {
  point_ = screen;
  if (!Object().ActiveSelf()) {
    phase_ = 0;
    Object().SetActive(true);
  }
  // Places the pointer at once instead of leaving it at its former point until the next update.
  OnUpdate();
}

void ScreenPointer::Hide() { Object().SetActive(false); }

bool ScreenPointer::Shown() const { return Object().ActiveSelf(); }

void ScreenPointer::OnUpdate() {
  if (!rect_) return;
  phase_ += Engine::Time::UnscaledDeltaTime() * kBobRate;
  // Swings between 0 and kBob: phase 0 gives 0 and phase pi gives 14, so the tip starts on the
  // point and never dips below it.
  const float lift = kBob * 0.5f * (1 - std::cos(phase_));
  rect_->SetAnchoredPosition(ScreenToAnchored(*this, point_) + Engine::Vector2{0, lift});
}
