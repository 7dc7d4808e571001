#pragma once

#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"

namespace Engine {

class Graphic;

struct PointerEvent {
  int fingerId = 0;
  Vector2 position;  // pixels, y up
  Vector2 pressPosition;
  Vector2 delta;
};

// Components that react to touches on the interface implement this.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  // Dragging starts once the finger has moved past the drag threshold; the
  // nearest handler up the tree that wants drags gets them.
  virtual bool WantsDrag() const { return false; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

// Routes finger events to the interface: the topmost element that catches
// touches under the finger (canvas groups can let touches through).
class EventSystem {
 public:
  // Elements under a screen point, topmost first.
  static std::vector<Graphic*> RaycastAll(Vector2 screen);
  static bool IsPointerOverUI(Vector2 screen);
  // Answers whether the finger belongs to the interface (it went down on it).
  static bool HandleTouch(const Touch& touch);
  // The wheel at a point: scrolls the nearest scroll view above the element
  // there; answers whether the point is on the interface.
  static bool HandleWheel(float dy, Vector2 screen);
  // Makes the interface see every finger before the world does (the game does this).
  static void Attach();
  static void Reset();

  // Pixels a finger must move before a press becomes a drag: the input's own threshold.
  static int& pixelDragThreshold;
  // Canvas units a list scrolls per wheel notch.
  static float wheelScrollStep;
};

}  // namespace Engine
