/*
 * Turns touches and wheel turns into calls on interface handlers. A touch that begins picks its
 * handlers from the topmost graphic under it, and the finger's entry in a shared map holds them
 * until the touch ends, so later phases reach them wherever the finger goes. Attach hands the
 * functions to Input; Reset forgets the fingers without calling a handler.
 */
#include "platform/engine/ui/EventSystem.h"

#include <algorithm>
#include <map>

#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/UiTree.h"

namespace Engine {

// A reference to Input's own threshold: setting either changes both.
int& EventSystem::pixelDragThreshold = Input::dragThreshold;
// With 60, a dy of 1 moves a vertical view's content by -60 in y, or a horizontal one's by +60 in
// x, before CalculateOffset is added.
float EventSystem::wheelScrollStep = 60;

namespace {

// Press and drag can belong to different components, as when a button lies in a view that scrolls.
// They are held by Ref because either may be destroyed while the finger is down; AsHandler then
// gives null.
struct Finger {
  Ref<Component> press;
  Ref<Component> drag;
  Vector2 pressPosition;
  bool dragging = false;
  bool eligibleForClick = true;
};

std::map<int, Finger>& Fingers() {
  static std::map<int, Finger> fingers;
  return fingers;
}

// The nearest component up the tree (itself first) that handles pointers and passes the test.
template <class Test>
Component* FindHandler(GameObject* from, Test test) {
  for (Transform* t = from ? &from->GetTransform() : nullptr; t; t = t->Parent()) {
    for (const auto& c : t->Object().Components()) {
      if (c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
      if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && test(*h)) return c.get();
    }
  }
  return nullptr;
}

PointerHandler* AsHandler(const Ref<Component>& ref) {
  return ref.Exists() ? dynamic_cast<PointerHandler*>(ref.Get()) : nullptr;
}

bool IsWithin(GameObject* object, const Component* ancestorComponent) {
  for (Transform* t = object ? &object->GetTransform() : nullptr; t; t = t->Parent()) {
    if (&t->Object() == &ancestorComponent->Object()) return true;
  }
  return false;
}

}  // namespace

std::vector<Graphic*> EventSystem::RaycastAll(Vector2 screen) {
  std::vector<Graphic*> hits;
  auto canvases = Canvas::ActiveCanvases();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    std::vector<Graphic*> inCanvas;
    VisitCanvas(**it, [&](const UiNode& node) {
      if (!node.blocksRaycasts || !node.IsVisibleAt(screen)) return;
      for (const auto& c : node.object->Components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (g && g->raycastTarget && g->IsActiveAndEnabled()) inCanvas.push_back(g);
      }
    });
    // Nodes come in drawing order and canvases are taken from the last drawn, so reversing each
    // canvas's hits puts the topmost graphic first overall.
    hits.insert(hits.end(), inCanvas.rbegin(), inCanvas.rend());
  }
  return hits;
}

bool EventSystem::IsPointerOverUI(Vector2 screen) { return !RaycastAll(screen).empty(); }

bool EventSystem::HandleTouch(const Touch& touch) {
  auto& fingers = Fingers();
  PointerEvent e;
  e.fingerId = touch.fingerId;
  e.position = touch.position;
  e.delta = touch.deltaPosition;
  if (touch.phase == TouchPhase::Began) {
    fingers.erase(touch.fingerId);
    const auto hits = RaycastAll(touch.position);
    // No entry is stored, so the later phases of this touch answer false as well, even over the
    // interface.
    if (hits.empty()) return false;
    GameObject* top = &hits.front()->Object();
    Finger f;
    f.pressPosition = touch.position;
    f.press = FindHandler(top, [](PointerHandler&) { return true; });
    f.drag = FindHandler(top, [](PointerHandler& h) { return h.WantsDrag(); });
    e.pressPosition = touch.position;
    // Stored before the handler is called, which then works from the local copy, so a Reset inside
    // the handler does no harm here.
    fingers[touch.fingerId] = f;
    if (auto* h = AsHandler(f.press)) h->OnPointerDown(e);
    return true;
  }
  auto it = fingers.find(touch.fingerId);
  if (it == fingers.end()) return false;
  Finger& f = it->second;
  e.pressPosition = f.pressPosition;
  if (touch.phase == TouchPhase::Moved) {
    // Measured from the press point, so slow movement adds up. The event that reaches the
    // threshold goes to both OnBeginDrag and OnDrag, and the click is given up for good. Without a
    // drag handler, movement does not cost the click.
    if (!f.dragging && f.drag.Exists() &&
        Vector2::Distance(touch.position, f.pressPosition) >= static_cast<float>(pixelDragThreshold)) {
      f.dragging = true;
      f.eligibleForClick = false;
      if (auto* h = AsHandler(f.drag)) h->OnBeginDrag(e);
    }
    if (f.dragging) {
      if (auto* h = AsHandler(f.drag)) h->OnDrag(e);
    }
    return true;
  }
  // Copied and erased before the handlers run, as they may change the map and leave the iterator
  // dangling.
  const Finger done = f;
  fingers.erase(it);
  if (auto* h = AsHandler(done.press)) {
    h->OnPointerUp(e);
    if (done.eligibleForClick) {
      const auto hits = RaycastAll(touch.position);
      if (!hits.empty() && IsWithin(&hits.front()->Object(), done.press.Get())) h->OnPointerClick(e);
    }
  }
  if (done.dragging) {
    if (auto* h = AsHandler(done.drag)) h->OnEndDrag(e);
  }
  return true;
}

bool EventSystem::HandleWheel(float dy, Vector2 screen) {
  const auto hits = RaycastAll(screen);
  if (hits.empty()) return false;
  for (Transform* t = &hits.front()->GetTransform(); t; t = t->Parent()) {
    auto* view = t->Object().GetComponent<ScrollRect>();
    // A view that is inactive, empty or being dragged is passed over, and the next one up gets the
    // wheel.
    if (!view || !view->IsActiveAndEnabled() || !view->content || view->IsDragging()) continue;
    // The wheel turned away from the player moves a list's content down, bringing its top into view.
    const Vector2 step = view->vertical ? Vector2{0, -dy * wheelScrollStep} : Vector2{dy * wheelScrollStep, 0};
    const Vector2 at = view->content->AnchoredPosition() + step;
    view->SetContentAnchoredPosition(at + view->CalculateOffset(at - view->content->AnchoredPosition()));
    break;
  }
  // True even when no view scrolled, since the pointer was over the interface.
  return true;
}

void EventSystem::Attach() { Input::SetInterface({HandleTouch, IsPointerOverUI, HandleWheel}); }

void EventSystem::Reset() { Fingers().clear(); }

}  // namespace Engine
