/*
 * Walks a canvas's active elements depth first and hands the callbacks each one's layout, pixel
 * rectangle, clip, alpha and grey state. Nodes are passed by value, so what an element adds
 * reaches its descendants but not its siblings.
 */
#include "platform/engine/ui/UiTree.h"

#include <algorithm>

#include "platform/engine/ui/Selectable.h"

namespace Engine {
namespace {

Rect Intersect(Rect a, Rect b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Rectangles that do not meet give a zero size, never a negative one.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void Visit(GameObject& object, UiNode node, const std::function<void(const UiNode&)>& enter,
           const std::function<void(const UiNode&)>& leave) {
  node.object = &object;
  const Rect c = node.layout.ToCanvas(node.layout.local);
  const float s = node.canvasScale;
  node.pixelRect = {c.x * s, c.y * s, c.width * s, c.height * s};
  if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->Enabled()) {
    // Nested groups multiply: 0.5 inside 0.5 leaves a quarter.
    node.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
    node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
  }
  if (const auto* selectable = object.GetComponent<Selectable>(); selectable && !selectable->interactable) {
    node.grey = true;
  }
  enter(node);
  // A mask clips its children, not itself, so the narrowed clip goes into a separate node.
  UiNode inner = node;
  if (const auto* mask = object.GetComponent<RectMask>(); mask && mask->Enabled()) {
    inner.clip = node.hasClip ? Intersect(node.clip, node.pixelRect) : node.pixelRect;
    inner.hasClip = true;
  }
  const auto children = object.GetTransform().Children();
  for (Transform* child : children) {
    GameObject& o = child->Object();
    if (!o.ActiveSelf() || o.IsDestroyed()) continue;
    UiNode next = inner;
    next.layout = ChildLayout(inner.layout, o);
    Visit(o, next, enter, leave);
  }
  if (leave) leave(node);
}

}  // namespace

bool UiNode::IsVisibleAt(Vector2 screen) const {
  if (hasClip && !clip.Contains(screen)) return false;
  const Vector2 pivot = PivotPixels();
  // Turns the point back about the pivot, so the upright rectangle can be tested. The clip above
  // is tested unturned.
  return pixelRect.Contains(TurnCcw(screen - pivot, -layout.rotation) + pivot);
}

void VisitCanvas(Canvas& canvas, const std::function<void(const UiNode&)>& enter,
                 const std::function<void(const UiNode&)>& leave) {
  GameObject& root = canvas.Object();
  // Checks the ancestors too; below the root, each child's own flag is enough.
  if (!root.ActiveInHierarchy()) return;
  UiNode node;
  node.layout = CanvasLayout(canvas);
  node.canvasScale = canvas.ScaleFactor();
  Visit(root, node, enter, leave);
}

}  // namespace Engine
