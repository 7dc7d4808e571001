/*
 * Keeps a record for each finger that is down, ordered by id, and turns touch events into pan and
 * zoom calls. When a finger joins or leaves, pans restart from the current positions and spread_
 * is measured afresh. A move then zooms while two or more fingers are down and pans when there is
 * one.
 */
#include "platform/engine/InputGestures.h"

namespace Engine {

float GestureRecognizer::Spread() const {
  auto a = fingers_.begin();
  return Vector2::Distance(a->second.position, std::next(a)->second.position);
}

Vector2 GestureRecognizer::Midpoint() const {
  auto a = fingers_.begin();
  return (a->second.position + std::next(a)->second.position) / 2;
}

void GestureRecognizer::RestartPans() {
  for (auto& [id, f] : fingers_) {
    f.press = f.position;
    f.panning = false;
  }
}

void GestureRecognizer::Drop(int fingerId, Vector2 position, const Outputs& out) {
  auto it = fingers_.find(fingerId);
  if (it == fingers_.end()) return;
  // Read before the erase, which destroys the record.
  const bool panned = it->second.panning;
  fingers_.erase(it);
  if (panned && out.pan) out.pan({TouchPhase::Ended, position, {}});
  RestartPans();
  if (fingers_.size() >= 2) spread_ = Spread();
}

void GestureRecognizer::Feed(const Touch& touch, bool free, float threshold, const Outputs& out) {
  const bool ends = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
  // A finger that stops being free is dropped like a lifted one, so its running pan still gets
  // Ended.
  if (!free || ends) {
    Drop(touch.fingerId, touch.position, out);
    return;
  }
  if (touch.phase == TouchPhase::Began) {
    for (auto& [id, f] : fingers_) {
      if (f.panning && out.pan) out.pan({TouchPhase::Ended, f.position, {}});
    }
    fingers_[touch.fingerId] = {touch.position, touch.position, false};
    RestartPans();
    if (fingers_.size() >= 2) spread_ = Spread();
    return;
  }
  auto it = fingers_.find(touch.fingerId);
  if (it == fingers_.end() || touch.phase != TouchPhase::Moved) return;
  Finger& f = it->second;
  const Vector2 previous = f.position;
  f.position = touch.position;
  if (fingers_.size() >= 2) {
    // Spread measures the two lowest ids, so moving a third finger must not zoom.
    const bool pinching = it == fingers_.begin() || it == std::next(fingers_.begin());
    const float spread = Spread();
    // The factor is relative to the last measurement: 100 to 110 gives 1.1. A zero distance would
    // give no usable ratio.
    if (pinching && spread_ > 0 && spread > 0 && out.zoom) out.zoom(spread / spread_, Midpoint());
    spread_ = spread;
    return;
  }
  if (!f.panning) {
    if (Vector2::Distance(f.position, f.press) < threshold) return;
    f.panning = true;
    // The first pan carries the whole travel since the press, so the distance spent reaching the
    // threshold is not lost.
    if (out.pan) out.pan({TouchPhase::Began, f.position, f.position - f.press});
    return;
  }
  if (out.pan) out.pan({TouchPhase::Moved, f.position, f.position - previous});
}

}  // namespace Engine
