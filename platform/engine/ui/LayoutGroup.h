#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TextRender.h"
#include "platform/engine/ui/Canvas.h"

namespace Engine {

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
};

// Places the active children of its element (those with a RectTransform) in a
// row, a column or a grid, inside the padding, `spacing` apart, the block
// aligned by `childAlignment`. Children keep their own sizes unless the group
// controls the cross axis (then they fill it). The group re-anchors each
// child at its own pivot. Layout runs every late frame, from the top-most
// group or fitter of a tree down (inner groups and fitters first), so a
// nested list settles in one frame.
class LayoutGroup : public Component {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // The size the children need, padding included (canvas units).
  virtual Vector2 PreferredSize() const = 0;
  // Places the children in the element's current rectangle.
  virtual void Arrange() = 0;

 protected:
  void OnLateUpdate() override;
  // The active children that take part, in order.
  std::vector<RectTransform*> Children() const;
  Rect Inner() const;
  // Puts the child's rectangle with its top-left corner at `topLeft` (local to this element).
  void Place(RectTransform& child, Vector2 topLeft, Vector2 size) const;
  int AlignColumn() const { return static_cast<int>(childAlignment) % 3; }
  int AlignRow() const { return static_cast<int>(childAlignment) / 3; }
};

// A row (horizontal) or a column (vertical).
class LineLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool controlChildCrossSize = false;  // children fill the row's height (the column's width)

  Vector2 PreferredSize() const override;
  void Arrange() override;

 protected:
  explicit LineLayoutGroup(bool horizontal) : horizontal_(horizontal) {}

 private:
  bool horizontal_;
};

class HorizontalLayoutGroup : public LineLayoutGroup {
 public:
  HorizontalLayoutGroup() : LineLayoutGroup(true) {}
};

class VerticalLayoutGroup : public LineLayoutGroup {
 public:
  VerticalLayoutGroup() : LineLayoutGroup(false) {}
};

// Cells of one size, row by row from the upper left; `columns` 0 fits as many
// as the width holds.
class GridLayoutGroup : public LayoutGroup {
 public:
  Vector2 cellSize{100, 100};
  Vector2 spacing;
  int columns = 0;

  int ColumnCount() const;
  Vector2 PreferredSize() const override;
  void Arrange() override;
};

// Sizes its element to what it holds: a layout group's preferred size or a
// text's, on the axes asked (on an axis whose anchors are spread it does nothing).
class ContentSizeFitter : public Component {
 public:
  bool horizontalFit = false;
  bool verticalFit = true;

  void Fit();

 protected:
  void OnLateUpdate() override;
};

// Lays out the subtree under `root` now: inner groups and fitters first.
void RebuildLayout(GameObject& root);

}  // namespace Engine
