#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// One finger: the mouse is finger 0, touch-screen fingers count from 1.
struct Touch {
  int fingerId = 0;
  Vector2 position;       // pixels, y up
  Vector2 deltaPosition;  // since the finger's previous report
  TouchPhase phase = TouchPhase::Began;
  double time = 0;  // unscaled seconds
};

using InputSubscription = int;

// Per-finger input. Window events and scripted input (tests) both arrive as
// finger events at the start of a frame, are dispatched to the interface
// first and then to the subscribers, in the order they happened.
class Input {
 public:
  static InputSubscription OnFingerDown(std::function<void(const Touch&)> handler);
  static InputSubscription OnFingerMove(std::function<void(const Touch&)> handler);
  static InputSubscription OnFingerUp(std::function<void(const Touch&)> handler);
  // factor > 1 zooms in (wheel forward); centre in pixels, y up.
  static InputSubscription OnZoom(std::function<void(float factor, Vector2 centre)> handler);
  static InputSubscription OnKey(std::function<void(const std::string& name)> handler);
  static void Unsubscribe(InputSubscription id);

  static const std::vector<Touch>& ActiveTouches();
  static bool TouchOf(int fingerId, Touch& out);

  // Queues an event (window events and scripted input alike); delivered at the next frame.
  static void QueueDown(int fingerId, Vector2 position);
  static void QueueMove(int fingerId, Vector2 position);
  static void QueueUp(int fingerId, Vector2 position);
  static void QueueTap(int fingerId, Vector2 position);  // down now, up one frame later
  // dy: wheel notches (fractions allowed), at a pixel position (y up).
  static void QueueWheel(float dy, Vector2 position);
  // SDL's key names: "Escape", "Return", "Space", "A", "F1".
  static void QueueKey(const std::string& name);

  // Zoom per wheel notch.
  static float wheelZoomStep;

  // The interface sees each event first (set by the UI layer).
  static void SetInterfaceHandler(std::function<void(const Touch&)> handler);

  // The engine delivers what has been queued; `now` is the unscaled time.
  static void DeliverQueued(double now);
  static void Reset();
};

}  // namespace Engine
