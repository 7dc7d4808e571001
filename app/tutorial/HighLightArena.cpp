/*
 * Builds the spotlight from a frame whose sizeDelta is the lit rectangle, with four dark panes
 * anchored to its sides so that resizing the frame carries them along. Two animations run side by
 * side in OnUpdate: the alpha moves towards fadeTo_, and the size follows the tween in size_.
 * Create leaves the object inactive; the show methods set place and size first and then activate
 * it, and OnEnable starts the fade.
 */
#include "app/tutorial/HighLightArena.h"

#include <algorithm>
#include <cmath>

#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "app/tutorial/GuideArt.h"
#include "app/tutorial/ScreenAnchor.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/UiBuilder.h"

namespace {

constexpr float kFar = 6000;                            // the dark panes reach past any screen
const Engine::Color kDark(0.02f, 0.03f, 0.06f, 0.62f);  // the rim picture shades its corners alike

// One dark pane hugging a side of the lit rectangle: anchored on that side, growing outwards.
void Pane(Engine::GameObject& frame, const char* name, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
          Engine::Vector2 pivot, Engine::Vector2 size) {
  Engine::GameObject& pane = Engine::CreateUi(frame, name, {anchorMin, anchorMax, size, {}, pivot});
  Engine::AddImage(pane, LayoutSprite("art/ui/white.png"), kDark).raycastTarget = false;
}

}  // namespace

HighLightArena& HighLightArena::Create(Engine::GameObject& parent, bool round) {
  Engine::GameObject& frame = Engine::CreateUi(parent, "HighLight", Engine::UiBox::At({0.5f, 0.5f}, {0, 0}));
  auto& arena = frame.AddComponent<HighLightArena>();
  if (round) {
    // The hole's picture fades from clear to the panes' shade at its rim.
    Engine::AddImage(Engine::CreateUi(frame, "Hole", Engine::UiBox::Fill()), LayoutSprite(GuideArt::RoundHole))
        .raycastTarget = false;
  }
  // The sides span the rectangle's height; top and bottom cover the corners too.
  Pane(frame, "Top", {0, 1}, {1, 1}, {0.5f, 0}, {2 * kFar, kFar});
  Pane(frame, "Bottom", {0, 0}, {1, 0}, {0.5f, 1}, {2 * kFar, kFar});
  Pane(frame, "Left", {0, 0}, {0, 1}, {1, 0.5f}, {kFar, 0});
  Pane(frame, "Right", {1, 0}, {1, 1}, {0, 0.5f}, {kFar, 0});
  if (!round) {
    // The rim's picture covers the lit rectangle's corners in the panes' shade.
    Engine::GameObject& rim = Engine::CreateUi(frame, "Rim", Engine::UiBox::Fill());
    Engine::AddImage(rim, LayoutSprite(GuideArt::Ring)).raycastTarget = false;
    arena.rim_ = &rim;
  }
  arena.myRect = frame.GetComponent<Engine::RectTransform>();
  // Assigned only once the panes and myRect are in place, because OnEnable and OnUpdate take a
  // null canvasG to mean that there is nothing to work on yet.
  arena.canvasG = &frame.AddComponent<Engine::CanvasGroup>();
  arena.canvasG->blocksRaycasts = false;
  frame.SetActive(false);
  return arena;
}

void HighLightArena::ShowHighLight(Engine::Vector2 screen, Engine::Vector2 startSize, Engine::Vector2 endSize,
                                   float seconds) {
  StartSize = startSize;
  MoveTo(screen);
  SetSize(startSize);
  size_ = {startSize, endSize, seconds, 0, true, false, true};
  if (!Object().ActiveSelf()) Object().SetActive(true);
}

// Goes straight to the end size and full strength, since the fade runs on scaled time and would
// stand still in a stopped battle. The start size is only kept for a later HideHighLight.
void HighLightArena::ShowHightLightOnPause(Engine::Vector2 screen, Engine::Vector2 startSize, Engine::Vector2 endSize) {
  StartSize = startSize;
  MoveTo(screen);
  SetSize(endSize);
  size_.running = false;
  if (!Object().ActiveSelf()) Object().SetActive(true);
  // Has to follow the activation: OnEnable puts the alpha to 0 when FadeIn is set.
  canvasG->alpha = fadeTo_ = 1;
}

void HighLightArena::HideHighLight(float seconds) {
  if (seconds <= 0) {
    size_.running = false;
    SetSize({});
    return;
  }
  // Starts from the current size, so hiding while the rectangle still grows makes no jump. This
  // tween runs on scaled time, unlike the growing one, and drops from StartSize to nothing at its
  // end.
  size_ = {myRect->sizeDelta, StartSize, seconds, 0, false, true, true};
}

void HighLightArena::OnHideHighLightOnPause() { Object().SetActive(false); }

// Only sets the target; OnUpdate lowers the alpha and deactivates the object once it reaches 0.
void HighLightArena::OnCustomDisable() { fadeTo_ = 0; }

void HighLightArena::OnEnable() {
  if (!canvasG) return;  // still being made
  canvasG->alpha = FadeIn ? 0 : 1;
  fadeTo_ = 1;
}

void HighLightArena::OnUpdate() {
  if (!canvasG) return;
  // A frame of 0.1 s gives a step of 0.2, so a full fade takes 0.5 s. The min and max stop exactly
  // on fadeTo_, which the comparison with 0 below depends on.
  const float step = Engine::Time::DeltaTime() / FadeSeconds;
  canvasG->alpha =
      fadeTo_ > canvasG->alpha ? std::min(fadeTo_, canvasG->alpha + step) : std::max(fadeTo_, canvasG->alpha - step);
  if (fadeTo_ == 0 && canvasG->alpha == 0) {
    Object().SetActive(false);
    return;
  }
  if (!size_.running) return;
  size_.elapsed += size_.unscaled ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
  const float t = size_.seconds > 0 ? std::min(1.f, size_.elapsed / size_.seconds) : 1.f;
  // Fast at first, then slowing: at t = 0.5 three quarters of the change is done. A tween of zero
  // seconds has t = 1 and ends in its first update.
  const float eased = 1 - (1 - t) * (1 - t);
  SetSize(size_.from + (size_.to - size_.from) * eased);
  if (t < 1) return;
  size_.running = false;
  if (size_.zeroAtEnd) SetSize({});
}

void HighLightArena::SetSize(Engine::Vector2 size) {
  myRect->sizeDelta = {std::round(size.x), std::round(size.y)};
  // Tests the rounded size, so a side of 0.4 counts as 0 and hides the rim. A round spotlight has
  // no rim_.
  if (rim_) rim_->SetActive(myRect->sizeDelta.x > 0 && myRect->sizeDelta.y > 0);
}

void HighLightArena::MoveTo(Engine::Vector2 screen) {
  const Engine::Vector2 at = AnchoredPointOf(*myRect, screen);
  myRect->SetAnchoredPosition({std::round(at.x), std::round(at.y)});
}
