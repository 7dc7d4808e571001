/*
 * Lists what a player can see on the active canvases, and finds in such a list the element to tap
 * for a given text. ShownElements builds the list in drawing order; FindTapTarget reads it from
 * the end, climbs from the text to an interactable element and asks EventSystem what a touch at
 * its centre would hit. The elements hold plain object pointers, so a list is good only while
 * those objects exist.
 */
#include "platform/engine/headless/UiElements.h"

#include "platform/engine/Screen.h"
#include "platform/engine/TextRender.h"
#include "platform/engine/headless/OnScreen.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/UiTree.h"

namespace Engine {
namespace {

bool HasArea(Rect r) { return r.width > 0 && r.height > 0; }

Rect Overlap(Rect a, Rect b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Rectangles that do not meet get a size of 0, which HasArea turns down: x ranges 0..10 and
  // 20..30 give x0 = 20, x1 = 10 and width 0.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

std::string ShownText(const GameObject& object) {
  const auto* text = object.GetComponent<Text>();
  if (!text || !text->IsActiveAndEnabled()) return "";
  std::string shown;
  for (const auto& span : ParseRichText(text->text, text->color, text->richText)) shown += span.text;
  return shown;
}

bool GroupsAllowInput(const GameObject& object) {
  for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
    // One enabled group with the switch off, anywhere up to the root, is enough to refuse; a group
    // nearer the object cannot lift it.
    if (const auto* g = t->Object().GetComponent<CanvasGroup>(); g && g->Enabled() && !g->interactable) return false;
  }
  return true;
}

bool HandlesPointers(const GameObject& object) {
  for (const auto& c : object.Components()) {
    if (!c->IsDestroyed() && c->IsActiveAndEnabled() && dynamic_cast<const PointerHandler*>(c.get())) return true;
  }
  return false;
}

bool IsWithin(const GameObject& object, const GameObject& ancestor) {
  for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
    if (&t->Object() == &ancestor) return true;
  }
  return false;
}

const UiElement* ElementOf(const std::vector<UiElement>& elements, const GameObject* object) {
  for (const auto& e : elements) {
    if (e.object == object) return &e;
  }
  return nullptr;
}

// The nearest interactable element at or above the one showing the text.
const UiElement* ControlAround(const std::vector<UiElement>& elements, const UiElement& label) {
  for (const Transform* t = &label.object->GetTransform(); t; t = t->Parent()) {
    const UiElement* e = ElementOf(elements, &t->Object());
    // An ancestor that is not in the list or takes no taps is passed over, and the climb goes on.
    if (e && e->interactable) return e;
  }
  return nullptr;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

std::vector<UiElement> ShownElements() {
  std::vector<UiElement> shown;
  const Rect screen(0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
  for (Canvas* canvas : Canvas::ActiveCanvases()) {
    VisitCanvas(*canvas, [&](const UiNode& node) {
      Rect seen = Overlap(node.pixelRect, screen);
      if (node.hasClip) seen = Overlap(seen, node.clip);
      if (node.alpha <= 0 || !HasArea(seen)) return;
      UiElement e;
      e.object = node.object;
      e.path = ObjectPath(*node.object);
      e.text = ShownText(*node.object);
      // The clipped part only decides whether the element is listed. One spanning x -50..50 keeps
      // its full width of 100, and its centre lies at 0.
      e.rect = node.pixelRect;
      e.interactable = node.blocksRaycasts && HandlesPointers(*node.object);
      const auto* control = node.object->GetComponent<Selectable>();
      // A Selectable answers for itself; other elements need to be neither grey nor under a
      // refusing group.
      e.enabled = control ? control->IsInteractable() : !node.grey && GroupsAllowInput(*node.object);
      shown.push_back(std::move(e));
    });
  }
  return shown;
}

bool IsTextShown(const std::vector<UiElement>& elements, const std::string& text) {
  for (const auto& e : elements) {
    if (e.text == text) return true;
  }
  return false;
}

bool FindTapTarget(const std::vector<UiElement>& elements, const std::string& text, UiElement& target,
                   std::string& reason) {
  // When nothing can be tapped, the reason of the element nearest to being tappable tells most.
  enum Nearness { kNone, kNoControl, kDisabled, kCovered };
  Nearness best = kNone;
  auto note = [&](Nearness n, std::string why) {
    // The enum's order ranks the reasons. An equal rank does not replace the one held, so among
    // equals the topmost element's reason stays, as the search begins there.
    if (n <= best) return;
    best = n;
    reason = std::move(why);
  };
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    if (it->text != text) continue;
    const UiElement* control = ControlAround(elements, *it);
    if (!control) {
      note(kNoControl, Quoted(text) + " is shown by " + it->path + ", which takes no taps");
      continue;
    }
    const std::string showing = control->path + " (showing " + Quoted(text) + ")";
    if (!control->enabled) {
      note(kDisabled, showing + " is disabled");
      continue;
    }
    const auto hits = EventSystem::RaycastAll(control->rect.Center());
    // The top hit may be the control or something inside it, such as a button's label; anything
    // else on top counts as a cover.
    if (!hits.empty() && IsWithin(hits.front()->Object(), *control->object)) {
      target = *control;
      return true;
    }
    note(kCovered, showing + (hits.empty() ? " takes no touch at its centre"
                                           : " is covered at its centre by " + ObjectPath(hits.front()->Object())));
  }
  // On success the reason may still hold a note on an element passed over earlier, so it has
  // meaning only with a false answer.
  if (best == kNone) reason = "no shown element has the text " + Quoted(text);
  return false;
}

}  // namespace Engine
