/*
 * Passes the engine's finger events on as touches and presents a mouse pan as one extra finger.
 * Subscriptions live from OnEnable to OnDisable, and panButtonDown_ remembers whether a pan is
 * being followed.
 */
#include "app/battle/Input/PointerInputManager.h"

#include "platform/engine/Time.h"

using Engine::Input;
using Engine::Touch;
using Engine::TouchPhase;

void PointerInputManager::OnEnable() {
  subscriptions_ = {
      Input::OnFingerDown([this](const Touch& t) {
        if (!IsPointerOverUIObject(t) && t.phase == TouchPhase::Began) PressedTouch.Raise(t);
      }),
      Input::OnFingerMove([this](const Touch& t) { DraggedTouch.Raise(t); }),
      Input::OnFingerUp([this](const Touch& t) { ReleasedTouch.Raise(t); }),
      Input::OnPan([this](const Engine::PanGesture& g) { OnPan(g); }),
  };
}

void PointerInputManager::OnDisable() {
  for (auto id : subscriptions_) Input::Unsubscribe(id);
  subscriptions_.clear();
  // The rest of a pan cut off here is ignored until a new one begins.
  panButtonDown_ = false;
}

// A finger's own pan is already reported by its finger events; a pan that
// starts while no finger is down is the mouse's pan button.
void PointerInputManager::OnPan(const Engine::PanGesture& g) {
  if (g.phase == TouchPhase::Began) {
    if (!Input::ActiveTouches().empty()) return;
    panButtonDown_ = true;
  }
  if (!panButtonDown_) return;
  Touch t;
  t.fingerId = kPanButtonFinger;
  t.time = Engine::Time::UnscaledElapsed();
  t.phase = g.phase;
  if (g.phase == TouchPhase::Began) {
    // Steps back to where the pan started: at position 110 with a delta of 10 the press is raised
    // at 100, then a drag to 110 follows in the same call.
    t.position = g.position - g.delta;
    PressedTouch.Raise(t);
    t.phase = TouchPhase::Moved;
  }
  t.position = g.position;
  t.deltaPosition = g.delta;
  if (t.phase == TouchPhase::Moved) {
    DraggedTouch.Raise(t);
    return;
  }
  // Reached by phases other than Began and Moved, which end the pan.
  panButtonDown_ = false;
  ReleasedTouch.Raise(t);
}
