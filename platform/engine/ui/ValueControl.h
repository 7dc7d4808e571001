#pragma once

#include <functional>
#include <vector>

#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/Track.h"

namespace Engine {

// A control that holds a number set by pressing and dragging along a track
// (sliders, scroll bars). Every change, by touch or by SetValue, is announced
// once; SetValueWithoutNotify changes it silently (to follow something else).
class ValueControl : public Selectable {
 public:
  Track track;
  std::vector<std::function<void(float)>> onValueChanged;

  ValueControl() { pressedScale = 1; }

  float Value() const { return value_; }
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  // Places the parts for the current value (after building them).
  virtual void UpdateVisuals() = 0;

  bool WantsDrag() const override { return true; }
  void OnDrag(const PointerEvent& e) override;

 protected:
  // The value a control can take nearest to the one asked.
  virtual float Allowed(float value) const = 0;
  // Sets the value from where the finger is.
  virtual void FollowPointer(Vector2 screen) = 0;

 private:
  void Set(float value, bool notify);
  float value_ = 0;
};

}  // namespace Engine
