#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/ui/Canvas.h"

namespace Engine {

// The axis a slider's or a scroll bar's value runs along, over the control's
// rectangle: left to right, or bottom to top when vertical (reversed flips it).
struct Track {
  bool vertical = false;
  bool reversed = false;

  // Where a screen point falls along the area, 0..1, for a handle that takes
  // `handle` of the length (the point is the handle's centre).
  float Fraction(const RectTransform& area, Vector2 screen, float handle = 0) const;
  // Anchors `rect` from `from` to `to` along the axis and across the whole width.
  void Span(RectTransform& rect, float from, float to) const;
};

}  // namespace Engine
