/*
 * Computes sizes and positions for rows, columns, grids and elements that fit their content. In
 * the late update the top-most group or fitter of a tree walks its subtree from the leaves up,
 * sizing elements before arranging their children. Arranging measures the block with the same
 * preferred size that a fitter uses, aligns it inside the padding and writes each child's
 * rectangle through one placing helper.
 */
#include "platform/engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ui/Graphic.h"

namespace Engine {
namespace {

bool TakesPartInLayout(const GameObject& o) {
  return o.GetComponent<LayoutGroup>() || o.GetComponent<ContentSizeFitter>();
}

// Whether a group or fitter above will lay this object out as part of its tree.
bool HasLayoutAbove(const GameObject& o) {
  for (const Transform* t = o.GetTransform().Parent(); t; t = t->Parent()) {
    if (TakesPartInLayout(t->Object())) return true;
  }
  return false;
}

// Children come first because a parent's preferred size is read from their finished sizes.
// Inactive and destroyed children are skipped with their whole subtrees.
void Rebuild(GameObject& o) {
  for (Transform* child : o.GetTransform().Children()) {
    if (child->Object().ActiveSelf() && !child->Object().IsDestroyed()) Rebuild(child->Object());
  }
  // Fitting precedes arranging, since the group places its children in the rectangle the fitter
  // has just sized.
  if (auto* fitter = o.GetComponent<ContentSizeFitter>(); fitter && fitter->Enabled()) fitter->Fit();
  if (auto* group = o.GetComponent<LayoutGroup>(); group && group->Enabled()) group->Arrange();
}

// Where the block of `used` sits along an axis of `room`: 0 start, 1 middle, 2 end.
float AlignOffset(float room, float used, int align) { return (room - used) * 0.5f * static_cast<float>(align); }

}  // namespace

// Gives callers final sizes at once instead of at the next late update.
void RebuildLayout(GameObject& root) { Rebuild(root); }

// A nested group does nothing here, because the walk started by its top-most ancestor reaches it.
void LayoutGroup::OnLateUpdate() {
  if (!HasLayoutAbove(Object())) Rebuild(Object());
}

// Hidden children are left out of both measuring and placing, so they leave no gap in the line or
// grid.
std::vector<RectTransform*> LayoutGroup::Children() const {
  std::vector<RectTransform*> list;
  for (Transform* child : GetTransform().Children()) {
    GameObject& o = child->Object();
    if (!o.ActiveSelf() || o.IsDestroyed()) continue;
    if (auto* rt = o.GetComponent<RectTransform>()) list.push_back(rt);
  }
  return list;
}

// With y up, the bottom padding moves the origin while the top padding only reduces the height.
Rect LayoutGroup::Inner() const {
  const auto* rt = GetComponent<RectTransform>();
  const Rect r = rt ? rt->LocalRect() : Rect{};
  return {r.x + padding.left, r.y + padding.bottom, r.width - padding.left - padding.right,
          r.height - padding.top - padding.bottom};
}

// Local coordinates start at this element's pivot, so anchoring the child there makes its anchored
// position a plain local one. A top left of (10, -20), size (100, 40) and centred pivot give (60,
// -40).
void LayoutGroup::Place(RectTransform& child, Vector2 topLeft, Vector2 size) const {
  const auto* self = GetComponent<RectTransform>();
  child.anchorMin = child.anchorMax = self ? self->pivot : Vector2{0.5f, 0.5f};
  child.sizeDelta = size;
  child.SetAnchoredPosition({topLeft.x + child.pivot.x * size.x, topLeft.y - size.y + child.pivot.y * size.y});
}

// Sizes add up along the line and the largest counts across it. Three children 100 wide with
// spacing 10 and side padding of 5 need 300 + 20 + 10 = 330.
Vector2 LineLayoutGroup::PreferredSize() const {
  float along = 0, across = 0;
  const auto children = Children();
  for (const RectTransform* c : children) {
    along += horizontal_ ? c->sizeDelta.x : c->sizeDelta.y;
    across = std::max(across, horizontal_ ? c->sizeDelta.y : c->sizeDelta.x);
  }
  if (!children.empty()) along += spacing * static_cast<float>(children.size() - 1);
  const float padX = padding.left + padding.right, padY = padding.top + padding.bottom;
  return horizontal_ ? Vector2{along + padX, across + padY} : Vector2{across + padX, along + padY};
}

void LineLayoutGroup::Arrange() {
  const Rect inner = Inner();
  // Padding is taken off again because `inner` already excludes it.
  const Vector2 need = PreferredSize() - Vector2{padding.left + padding.right, padding.top + padding.bottom};
  // The block's start along the line, and each child's place across it.
  float x = inner.x + (horizontal_ ? AlignOffset(inner.width, need.x, AlignColumn()) : 0);
  float y = inner.yMax() - (horizontal_ ? 0 : AlignOffset(inner.height, need.y, AlignRow()));
  for (RectTransform* c : Children()) {
    Vector2 size = c->sizeDelta;
    // Changes just the size across the line, so the length measured above still holds.
    if (controlChildCrossSize) (horizontal_ ? size.y : size.x) = horizontal_ ? inner.height : inner.width;
    if (horizontal_) {
      Place(*c, {x, inner.yMax() - AlignOffset(inner.height, size.y, AlignRow())}, size);
      x += size.x + spacing;
    } else {
      Place(*c, {inner.x + AlignOffset(inner.width, size.x, AlignColumn()), y}, size);
      // A column runs downwards, so the pen moves towards smaller y.
      y -= size.y + spacing;
    }
  }
}

int GridLayoutGroup::ColumnCount() const {
  if (columns > 0) return columns;
  const float width = Inner().width;
  // n cells have n - 1 gaps, so one spacing is added to the width before dividing. Width 320 with
  // cells of 100 and gaps of 10 gives 330 / 110 = 3 columns. At least one column remains in a
  // narrow element, which also keeps later divisions valid.
  return std::max(1, static_cast<int>(std::floor((width + spacing.x) / std::max(1.0f, cellSize.x + spacing.x))));
}

Vector2 GridLayoutGroup::PreferredSize() const {
  const int n = static_cast<int>(Children().size());
  // Fewer children than columns count as a narrower block, so alignment centres the cells really
  // in use.
  const int cols = std::min(ColumnCount(), std::max(1, n));
  // Rounds up to whole rows: 7 children in 3 columns take (7 + 2) / 3 = 3.
  const int rows = n == 0 ? 0 : (n + cols - 1) / cols;
  auto span = [](int count, float cell, float gap) {
    return count <= 0 ? 0.0f : static_cast<float>(count) * cell + static_cast<float>(count - 1) * gap;
  };
  return {span(n == 0 ? 0 : cols, cellSize.x, spacing.x) + padding.left + padding.right,
          span(rows, cellSize.y, spacing.y) + padding.top + padding.bottom};
}

void GridLayoutGroup::Arrange() {
  const Rect inner = Inner();
  const Vector2 need = PreferredSize() - Vector2{padding.left + padding.right, padding.top + padding.bottom};
  const float x0 = inner.x + AlignOffset(inner.width, need.x, AlignColumn());
  const float y0 = inner.yMax() - AlignOffset(inner.height, need.y, AlignRow());
  const int cols = ColumnCount();
  int i = 0;
  for (RectTransform* c : Children()) {
    // Counting from 0, child 4 in 3 columns lands in column 1 of row 1.
    const int col = i % cols, row = i / cols;
    Place(*c,
          {x0 + static_cast<float>(col) * (cellSize.x + spacing.x),
           y0 - static_cast<float>(row) * (cellSize.y + spacing.y)},
          cellSize);
    ++i;
  }
}

// A layout group takes precedence over a text. With neither, the present size is kept.
void ContentSizeFitter::Fit() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) return;
  Vector2 preferred = rt->sizeDelta;
  if (const auto* group = GetComponent<LayoutGroup>()) {
    preferred = group->PreferredSize();
  } else if (const auto* text = GetComponent<Text>()) {
    preferred = text->PreferredSize();
  }
  // Where the anchors coincide, sizeDelta is the size itself. Between spread anchors it is an
  // offset from the parent's size, so it is left alone.
  if (horizontalFit && rt->anchorMin.x == rt->anchorMax.x) rt->sizeDelta.x = preferred.x;
  if (verticalFit && rt->anchorMin.y == rt->anchorMax.y) rt->sizeDelta.y = preferred.y;
}

void ContentSizeFitter::OnLateUpdate() {
  // With a group on the same element, the group's own step does it.
  if (!GetComponent<LayoutGroup>() && !HasLayoutAbove(Object())) Rebuild(Object());
}

}  // namespace Engine
