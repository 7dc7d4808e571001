#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

union SDL_Event;

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// One finger: the mouse is finger 0, touch-screen fingers count from 1.
struct Touch {
  int fingerId = 0;
  Vector2 position;       // pixels, y up
  Vector2 deltaPosition;  // since the finger's previous report
  TouchPhase phase = TouchPhase::Began;
  double time = 0;      // unscaled seconds
  bool overUi = false;  // it went down on the interface, which has it
};

// A pan of the world: one free finger (or the mouse's right or middle
// button) dragged past the drag threshold. Began carries the whole move from
// the press, so what was under the finger stays under it.
struct PanGesture {
  TouchPhase phase = TouchPhase::Began;  // Began, Moved, Ended
  Vector2 position;                      // pixels, y up
  Vector2 delta;                         // since the previous report
};

// A press and drag on a world object. `press` sees each new free finger and
// answers whether it takes it (a rally flag under it, say); a taken finger
// is claimed - it neither pans nor pinches - and only its own moves and
// release reach `drag` and `release`.
struct WorldDragHandlers {
  std::function<bool(const Touch&)> press;
  std::function<void(const Touch&)> drag;
  std::function<void(const Touch&)> release;
};

// What the interface layer lends the input: it sees every finger first and
// answers whether the finger landed on it; `isOver` tells whether a point is
// on the interface (the mouse's pan buttons ask it); `wheel` offers it the
// wheel first (a list under the pointer scrolls) and answers whether the
// pointer was on the interface.
struct InterfaceHooks {
  std::function<bool(const Touch&)> touch;
  std::function<bool(Vector2)> isOver;
  std::function<bool(float dy, Vector2 position)> wheel;
};

using InputSubscription = int;

// Per-finger input and the gestures made of it. Window events and scripted
// input both arrive queued and are delivered at the start of the next frame,
// in the order they happened: each finger event to the interface first, then
// to the finger subscribers, then to the world drags and the gesture
// recogniser (pan, pinch). A finger that landed on the interface makes no
// gesture.
//
// Scripting, as a player would:
//   a tap          QueueTap(0, p)   (down now, up a frame later)
//   a drag         QueueDown(0, a), QueueMove(0, ...) over frames, QueueUp(0, b)
//   a pinch        QueueDown(1, a), QueueDown(2, b), then QueueMove of both
//                  fingers apart (zoom in) or together (zoom out), then QueueUp
//   the wheel      QueueWheel(dy, p)   (dy > 0 away from the player: zoom in)
//   a key          QueueKey("Escape")  (SDL's key names: "F1", "Space", "Return", "A")
class Input {
 public:
  static InputSubscription OnFingerDown(std::function<void(const Touch&)> handler);
  static InputSubscription OnFingerMove(std::function<void(const Touch&)> handler);
  static InputSubscription OnFingerUp(std::function<void(const Touch&)> handler);
  // factor > 1 zooms in (fingers apart, wheel forward); centre in pixels, y up.
  static InputSubscription OnZoom(std::function<void(float factor, Vector2 centre)> handler);
  static InputSubscription OnPan(std::function<void(const PanGesture&)> handler);
  // Earlier subscriptions are asked first.
  static InputSubscription OnWorldDrag(WorldDragHandlers handlers);
  static InputSubscription OnKey(std::function<void(const std::string& name)> handler);
  // The back action (Esc, a phone's back button): the newest handler is asked
  // first, down to the first that answers it has acted.
  static InputSubscription OnBack(std::function<bool()> handler);
  static void Unsubscribe(InputSubscription id);

  static const std::vector<Touch>& ActiveTouches();
  static bool TouchOf(int fingerId, Touch& out);
  // A claimed finger is one handler's until it lifts: no pan, no pinch.
  static void Claim(int fingerId);
  static bool IsClaimed(int fingerId);
  // Runs the back handlers now; answers whether one acted.
  static bool Back();

  // Queues an event (window events and scripted input alike); delivered at the next frame.
  static void QueueDown(int fingerId, Vector2 position);
  static void QueueMove(int fingerId, Vector2 position);
  static void QueueUp(int fingerId, Vector2 position);
  static void QueueTap(int fingerId, Vector2 position);  // down now, up one frame later
  // dy: wheel notches (fractions allowed), at a pixel position (y up).
  static void QueueWheel(float dy, Vector2 position);
  static void QueueKey(const std::string& name);
  // Queues what a window event means (mouse, wheel, touch, keys); others are ignored.
  static void QueueWindowEvent(const SDL_Event& event);

  // Zoom per wheel notch.
  static float wheelZoomStep;
  // Pixels a finger must move before a press becomes a drag (the interface's too).
  static int dragThreshold;

  static void SetInterface(InterfaceHooks hooks);

  // The engine delivers what has been queued; `now` is the unscaled time.
  static void DeliverQueued(double now);
  static void Reset();
};

}  // namespace Engine
