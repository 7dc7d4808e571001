#pragma once

#include <functional>

#include "platform/engine/ui/Canvas.h"

namespace Engine {

// One visible node of a canvas as drawing and touch routing see it.
struct UiNode {
  GameObject* object = nullptr;
  UiLayout layout;
  Rect pixelRect;   // y up
  float alpha = 1;  // product of the canvas groups above
  bool blocksRaycasts = true;
  bool hasClip = false;  // a rectangle mask above clips it
  Rect clip;             // pixels, y up
  float canvasScale = 1;
  bool grey = false;  // under a selectable that is not interactable: drawn desaturated
  // Where the node's rectangle turns about (its pivot), in pixels; its turn in degrees.
  Vector2 PivotPixels() const { return layout.offset * canvasScale; }
  float Rotation() const { return layout.rotation; }
  // Inside the (turned) rectangle and the clip.
  bool IsVisibleAt(Vector2 screen) const;
};

// Visits the active nodes of a canvas in drawing order (parents before
// children, siblings in order). `leave` runs after a node's children.
void VisitCanvas(Canvas& canvas, const std::function<void(const UiNode&)>& enter,
                 const std::function<void(const UiNode&)>& leave = nullptr);

}  // namespace Engine
