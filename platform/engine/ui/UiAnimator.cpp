/*
 * Finds a clip by name and runs it as a tween on the element's scale, alpha or anchored position.
 * Play stops the running tween, takes the resting values if it has none yet, sets the clip's start
 * state and then starts the new tween. Scales and offsets are worked out from the stored rest, not
 * from the current state, so repeated clips do not drift.
 */
#include "platform/engine/ui/UiAnimator.h"

#include <map>

#include "platform/engine/Log.h"
#include "platform/engine/ui/Canvas.h"

namespace Engine {
namespace {

using P = UiClip::Property;
using Tween::Ease;

// Built on the first call, so a clip can be registered at any time, even during static
// initialization. Registering a built-in name replaces that clip.
std::map<std::string, UiClip>& Clips() {
  static std::map<std::string, UiClip> clips{
      {"pop", {P::Scale, 0.6f, 1, 0.28f, Ease::OutBack, {}, 1}},
      {"pop-out", {P::Scale, 1, 0.6f, 0.2f, Ease::InBack, {}, 1}},
      {"fade-in", {P::Alpha, 0, 1, 0.25f, Ease::OutQuad, {}, 1}},
      {"fade-out", {P::Alpha, 1, 0, 0.25f, Ease::InQuad, {}, 1}},
      {"slide-in-left", {P::Offset, 1, 0, 0.35f, Ease::OutCubic, {-1, 0}, 1}},
      {"slide-in-right", {P::Offset, 1, 0, 0.35f, Ease::OutCubic, {1, 0}, 1}},
      {"slide-in-top", {P::Offset, 1, 0, 0.35f, Ease::OutCubic, {0, 1}, 1}},
      {"slide-in-bottom", {P::Offset, 1, 0, 0.35f, Ease::OutCubic, {0, -1}, 1}},
      {"slide-out-left", {P::Offset, 0, 1, 0.3f, Ease::InCubic, {-1, 0}, 1}},
      {"slide-out-right", {P::Offset, 0, 1, 0.3f, Ease::InCubic, {1, 0}, 1}},
      {"slide-out-top", {P::Offset, 0, 1, 0.3f, Ease::InCubic, {0, 1}, 1}},
      {"slide-out-bottom", {P::Offset, 0, 1, 0.3f, Ease::InCubic, {0, -1}, 1}},
      {"pulse", {P::Scale, 1, 1.12f, 0.14f, Ease::OutQuad, {}, 2}},
  };
  return clips;
}

}  // namespace

void UiAnimator::RegisterClip(const std::string& name, UiClip clip) { Clips()[name] = clip; }

const UiClip* UiAnimator::FindClip(const std::string& name) {
  auto it = Clips().find(name);
  return it == Clips().end() ? nullptr : &it->second;
}

void UiAnimator::TakeRest() {
  // Reading again later could take a half-finished state for the rest, such as the 0.6 scale that
  // "pop-out" ends on.
  if (rested_) return;
  rested_ = true;
  if (const auto* rt = GetComponent<RectTransform>()) restPosition_ = rt->AnchoredPosition();
  restScale_ = GetTransform().localScale;
}

void UiAnimator::Stop() { running_.Kill(); }

bool UiAnimator::Play(const std::string& name, std::function<void()> onComplete) {
  const UiClip* found = FindClip(name);
  if (!found) {
    Log::Error("Unknown interface animation '" + name + "' on " + Object().name);
    return false;
  }
  // A copy, so registering the name again does not alter a clip that is already running.
  const UiClip clip = *found;
  Stop();
  TakeRest();
  CanvasGroup* group = nullptr;
  if (clip.property == P::Alpha) {
    group = GetComponent<CanvasGroup>();
    if (!group) group = &Object().AddComponent<CanvasGroup>();
  }
  Vector2 span;
  if (const auto* rt = GetComponent<RectTransform>(); rt && rt->RootCanvas()) span = rt->RootCanvas()->Size();
  auto* rect = GetComponent<RectTransform>();
  Transform* transform = &GetTransform();
  const Vector2 rest = restPosition_;
  const Vector3 restScale = restScale_;
  auto apply = [clip, group, rect, transform, rest, restScale, span](float p) {
    // For "pop", p = 0.5 gives 0.6 + 0.4 * 0.5 = 0.8 of the resting scale.
    const float v = clip.from + (clip.to - clip.from) * p;
    switch (clip.property) {
      case P::Scale:
        transform->localScale = restScale * v;
        break;
      case P::Alpha:
        group->alpha = v;
        break;
      case P::Offset:
        // On a canvas 1000 wide, "slide-in-left" starts 1000 to the left of the rest and ends on
        // it. The canvas size is the one read when the clip started.
        if (rect) rect->SetAnchoredPosition(rest + clip.direction.Scaled(span) * v);
        break;
    }
  };
  // Puts the element in its start state at once, without waiting for the tween's first step.
  apply(0);
  running_ = Tween::Start(clip.seconds, [apply] { return std::function<void(float)>(apply); });
  // The tween's function holds raw pointers to the element's parts, hence the link to this
  // component's life token.
  running_.SetEase(clip.ease).SetUnscaled().SetTarget(this).SetLink(LifeToken());
  // "pulse" grows to 1.12 in 0.14 s and returns in another 0.14 s.
  if (clip.loops > 1) running_.SetLoops(clip.loops, Tween::LoopType::Yoyo);
  if (onComplete) running_.OnComplete(std::move(onComplete));
  return true;
}

bool PlayUiAnimation(GameObject& element, const std::string& name, std::function<void()> onComplete) {
  auto* animator = element.GetComponent<UiAnimator>();
  // An existing animator is reused because it holds the resting values and the running tween that
  // a new clip must stop.
  if (!animator) animator = &element.AddComponent<UiAnimator>();
  return animator->Play(name, std::move(onComplete));
}

}  // namespace Engine
