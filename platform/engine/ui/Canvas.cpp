/*
 * Works out where interface elements lie by chaining layouts from a root canvas down to the
 * element, and keeps the list of enabled canvases. CanvasLayout starts the chain, ChildLayout adds
 * one node and LayoutOf runs them along the parents; the rectangle and point queries of
 * RectTransform convert that result. Layouts are in canvas units, and ScaleFactor takes them to
 * screen pixels. No layout is cached, so a query follows the transforms as they stand.
 */
#include "platform/engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Screen.h"

namespace Engine {
namespace {

std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

Vector2 ScreenSize() { return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }

}  // namespace

Vector2 RectTransform::AnchoredPosition() const {
  return {GetTransform().localPosition.x, GetTransform().localPosition.y};
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
  GetTransform().localPosition.x = p.x;
  GetTransform().localPosition.y = p.y;
}

float RectTransform::Rotation() const {
  // An unturned element answers exactly 0, the value for which TurnCcw skips its trigonometry.
  if (GetTransform().localRotation == Quaternion()) return 0;
  const Vector3 right = GetTransform().localRotation * Vector3::Right();
  // The angle of the turned x axis, within -180..180: a quarter turn takes (1, 0) to (0, 1) and
  // gives 90.
  return std::atan2(right.y, right.x) * 180.0f / 3.14159265f;
}

void RectTransform::SetRotation(float degrees) {
  GetTransform().localRotation = Quaternion::AngleAxis(degrees, Vector3::Forward());
}

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  SetAnchoredPosition({0, 0});
}

Rect RectTransform::LocalRect() const {
  UiLayout l;
  // Without a canvas there is no parent rectangle to span, so the anchors are left out: a
  // sizeDelta of 100 by 50 with a centred pivot gives (-50, -25, 100, 50).
  return LayoutOf(Object(), l) ? l.local
                               : Rect(-pivot.x * sizeDelta.x, -pivot.y * sizeDelta.y, sizeDelta.x, sizeDelta.y);
}

Rect RectTransform::CanvasRect() const {
  UiLayout l;
  return LayoutOf(Object(), l) ? l.ToCanvas(l.local) : Rect{};
}

Rect RectTransform::ScreenRect() const {
  UiLayout l;
  Canvas* canvas = nullptr;
  if (!LayoutOf(Object(), l, &canvas)) return {};
  const Rect r = l.ToCanvas(l.local);
  const float s = canvas->ScaleFactor();
  return {r.x * s, r.y * s, r.width * s, r.height * s};
}

Vector2 RectTransform::ScreenToLocal(Vector2 screen) const {
  UiLayout l;
  Canvas* canvas = nullptr;
  if (!LayoutOf(Object(), l, &canvas)) return {};
  return l.ToLocal(screen / canvas->ScaleFactor());
}

Vector2 UiLayout::ToLocal(Vector2 canvas) const {
  // Undoes the layout mapping in reverse order: offset, then rotation, then scale. A scale of 0
  // gives 0 on that axis in place of a division by zero.
  const Vector2 turned = TurnCcw(canvas - offset, -rotation);
  auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  return {div(turned.x, scale.x), div(turned.y, scale.y)};
}

Vector2 TurnCcw(Vector2 v, float degrees) {
  if (degrees == 0) return v;
  const float r = degrees * 3.14159265f / 180.0f;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Canvas* RectTransform::RootCanvas() const {
  Canvas* found = nullptr;
  for (const Transform* t = &GetTransform(); t; t = t->Parent()) {
    // Overwritten on the way up, so the outermost canvas is the one returned.
    if (auto* c = t->Object().GetComponent<Canvas>()) found = c;
  }
  return found;
}

float CanvasScaler::ScaleFor(Vector2 screen) const {
  if (mode == Mode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  const float logW = std::log2(screen.x / referenceResolution.x);
  const float logH = std::log2(screen.y / referenceResolution.y);
  // Blending the logarithms blends the ratios by multiplication. For a 3840x1080 screen and a
  // 1920x1080 reference they are 1 and 0; a match of 0.5 gives 2^0.5, about 1.41, where a plain
  // average would give 1.5.
  return std::pow(2.0f, logW + (logH - logW) * m);
}

float Canvas::ScaleFactor() const {
  const auto* scaler = GetComponent<CanvasScaler>();
  return scaler ? scaler->ScaleFor(ScreenSize()) : 1.0f;
}

Vector2 Canvas::Size() const { return ScreenSize() / ScaleFactor(); }

void Canvas::OnEnable() { Registry().push_back(this); }

void Canvas::OnDisable() {
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

std::vector<Canvas*> Canvas::ActiveCanvases() {
  auto list = Registry();
  // Sorts a copy, leaving the registry alone. The sort is stable, so canvases with equal
  // sortingOrder stay in the order they were enabled.
  std::stable_sort(list.begin(), list.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return list;
}

UiLayout CanvasLayout(const Canvas& canvas) {
  UiLayout l;
  const Vector2 size = canvas.Size();
  l.local = {0, 0, size.x, size.y};
  return l;
}

UiLayout ChildLayout(const UiLayout& parent, const GameObject& child) {
  const Transform& t = child.GetTransform();
  const Vector2 s{t.localScale.x, t.localScale.y};
  UiLayout l;
  const auto* rt = child.GetComponent<RectTransform>();
  if (!rt) {  // a plain object passes its parent's rectangle on
    const Vector2 at{t.localPosition.x, t.localPosition.y};
    l.local = parent.local;
    l.offset = parent.offset + TurnCcw(parent.scale.Scaled(at), parent.rotation);
    l.scale = parent.scale.Scaled(s);
    l.rotation = parent.rotation;
    return l;
  }
  const Rect& pr = parent.local;
  const Vector2 amin = pr.Min() + pr.Size().Scaled(rt->anchorMin);
  const Vector2 amax = pr.Min() + pr.Size().Scaled(rt->anchorMax);
  // Along x, with a parent 200 wide from 0, anchors 0 and 1, a centred pivot and sizeDelta -20:
  // the size is 180 and the pivot lies at 100, so the child spans 10..190.
  const Vector2 size = (amax - amin) + rt->sizeDelta;
  const Vector2 pivotAt = amin + (amax - amin).Scaled(rt->pivot) + rt->AnchoredPosition();
  l.local = {-rt->pivot.x * size.x, -rt->pivot.y * size.y, size.x, size.y};
  l.offset = parent.offset + TurnCcw(parent.scale.Scaled(pivotAt), parent.rotation);
  l.scale = parent.scale.Scaled(s);
  l.rotation = parent.rotation + rt->Rotation();
  return l;
}

bool LayoutOf(const GameObject& object, UiLayout& out, Canvas** canvasOut) {
  std::vector<const GameObject*> chain;
  const Canvas* canvas = nullptr;
  std::size_t canvasIndex = 0;
  for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
    chain.push_back(&t->Object());
    if (const auto* c = t->Object().GetComponent<Canvas>()) {
      // A canvas further up replaces this one, so a nested canvas is laid out like any other
      // child.
      canvas = c;
      canvasIndex = chain.size() - 1;
    }
  }
  if (!canvas) return false;
  UiLayout l = CanvasLayout(*canvas);
  // The chain runs from the object to the root, so counting down goes from just below the canvas
  // to the object. For the canvas itself the index is 0 and the loop does not run.
  for (std::size_t i = canvasIndex; i-- > 0;) l = ChildLayout(l, *chain[i]);
  out = l;
  if (canvasOut) *canvasOut = const_cast<Canvas*>(canvas);
  return true;
}

}  // namespace Engine
