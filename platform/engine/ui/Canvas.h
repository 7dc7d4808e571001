#pragma once

#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"

namespace Engine {

class Canvas;

// Where and how big an interface element is, relative to its parent: the
// anchors (fractions of the parent's rectangle), the pivot (fraction of its
// own), the size beyond the anchors' span, and the anchored position (the
// transform's local x and y). The transform's local scale and its rotation
// about z apply about the pivot.
class RectTransform : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 sizeDelta{100, 100};

  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);
  // Degrees, counter-clockwise on the screen.
  float Rotation() const;
  void SetRotation(float degrees);
  // Fills the parent: anchors 0..1, no extra size, no offset.
  void Stretch();

  // The rectangle in the element's own coordinates (origin at the pivot), in canvas units.
  Rect LocalRect() const;
  // The rectangle in canvas units and in screen pixels (y up), scales applied.
  Rect CanvasRect() const;
  Rect ScreenRect() const;
  // A screen point in the element's own coordinates (the pivot at the origin).
  Vector2 ScreenToLocal(Vector2 screen) const;
  Canvas* RootCanvas() const;
};

// Scales the canvas with the screen: the reference resolution is matched by
// width (0), by height (1) or in between (logarithmic blend).
class CanvasScaler : public Component {
 public:
  enum class Mode { ConstantPixelSize, ScaleWithScreenSize };
  Mode mode = Mode::ScaleWithScreenSize;
  Vector2 referenceResolution{1920, 1080};
  float matchWidthOrHeight = 0;
  float scaleFactor = 1;  // for ConstantPixelSize

  float ScaleFor(Vector2 screen) const;
};

// The root of an interface: drawn over the world, ordered by sortingOrder.
class Canvas : public Component {
 public:
  int sortingOrder = 0;

  float ScaleFactor() const;
  Vector2 Size() const;                          // in canvas units
  static std::vector<Canvas*> ActiveCanvases();  // in drawing order

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// Opacity, interactivity and touch blocking of a whole subtree.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

// Clips the subtree's drawing and touches to the element's rectangle.
class RectMask : public Component {};

// Layout of one node: its rectangle in its own coordinates and the mapping
// canvas = offset + rotate(rotation, scale * local). ToCanvas leaves the
// rotation out: drawing turns the rectangle about `offset` (the pivot).
struct UiLayout {
  Rect local;
  Vector2 offset;
  Vector2 scale{1, 1};
  float rotation = 0;  // degrees, counter-clockwise
  Rect ToCanvas(Rect r) const {
    return {offset.x + scale.x * r.x, offset.y + scale.y * r.y, scale.x * r.width, scale.y * r.height};
  }
  // A canvas point in the node's own coordinates.
  Vector2 ToLocal(Vector2 canvas) const;
};

// v turned counter-clockwise by degrees.
Vector2 TurnCcw(Vector2 v, float degrees);

// Layout of a node from its parent's layout (used top-down when drawing).
UiLayout ChildLayout(const UiLayout& parent, const GameObject& child);
UiLayout CanvasLayout(const Canvas& canvas);
// Layout of any node under a canvas, computed up its chain of parents.
bool LayoutOf(const GameObject& object, UiLayout& out, Canvas** canvas = nullptr);

}  // namespace Engine
