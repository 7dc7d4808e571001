/*
 * Moves a button under the guide and back again. Lift saves its layout and sibling index before
 * changing them, and DoReset restores them. The reference to the former parent doubles as the
 * lifted flag, so a second Lift before a DoReset does nothing and cannot overwrite the saved
 * place.
 */
#include "app/tutorial/Marks/ButtonMark.h"

#include "app/tutorial/ScreenAnchor.h"
#include "platform/engine/ui/Canvas.h"

void ButtonMark::Lift(Engine::Transform& guide, int index) {
  auto* rect = Object().GetComponent<Engine::RectTransform>();
  Engine::Transform& self = Object().GetTransform();
  if (!rect || !self.Parent() || Lifted()) return;
  // Measured before the new parent is set, since anchors and size are relative to the parent.
  const Engine::Rect screen = rect->ScreenRect();
  place_ = {rect->anchorMin, rect->anchorMax,          rect->pivot,
            rect->sizeDelta, rect->AnchoredPosition(), self.SiblingIndex()};
  cacheParent = &self.Parent()->Object();
  self.SetParent(&guide);
  self.SetSiblingIndex(index);
  const auto* canvas = guide.Object().GetComponent<Engine::Canvas>();
  const float scale = canvas ? canvas->ScaleFactor() : 1.f;
  rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0.5f};
  // With the anchors together, sizeDelta is the size itself: 200 pixels at a scale of 2 make 100
  // units.
  rect->sizeDelta = {screen.width / scale, screen.height / scale};
  rect->SetAnchoredPosition(AnchoredPointOf(*rect, screen.Center()));
}

void ButtonMark::DoReset() {
  Engine::GameObject* parent = cacheParent.Get();
  cacheParent = {};
  if (!parent) return;
  Engine::Transform& self = Object().GetTransform();
  self.SetParent(&parent->GetTransform());
  self.SetSiblingIndex(place_.index);
  if (auto* rect = Object().GetComponent<Engine::RectTransform>()) {
    rect->anchorMin = place_.anchorMin;
    rect->anchorMax = place_.anchorMax;
    rect->pivot = place_.pivot;
    rect->sizeDelta = place_.sizeDelta;
    rect->SetAnchoredPosition(place_.anchored);
  }
}
