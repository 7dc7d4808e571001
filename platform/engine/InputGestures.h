#pragma once

#include <functional>
#include <map>

#include "platform/engine/Input.h"

namespace Engine {

// Turns free fingers (not claimed, not on the interface) into gestures: one
// finger dragged past the threshold pans, two fingers pinch (zoom by the
// change of their distance about their midpoint). A pan needs the threshold
// again after a pinch, so lifting one finger of a pinch does not jump.
class GestureRecognizer {
 public:
  struct Outputs {
    std::function<void(const PanGesture&)> pan;
    std::function<void(float factor, Vector2 centre)> zoom;
  };

  // `free` is whether the finger may gesture (asked on every event: a finger
  // claimed after its press stops gesturing there).
  void Feed(const Touch& touch, bool free, float threshold, const Outputs& out);
  void Reset() { fingers_.clear(); }

 private:
  struct Finger {
    Vector2 press;
    Vector2 position;
    bool panning = false;
  };
  void Drop(int fingerId, Vector2 position, const Outputs& out);
  void RestartPans();
  float Spread() const;
  Vector2 Midpoint() const;

  std::map<int, Finger> fingers_;
  float spread_ = 0;
};

}  // namespace Engine
