/*
 * Turns screen points into fractions along a control's axis, and fractions into anchors.
 */
#include "platform/engine/ui/Track.h"

#include <algorithm>

namespace Engine {

float Track::Fraction(const RectTransform& area, Vector2 screen, float handle) const {
  const Rect r = area.LocalRect();
  const Vector2 p = area.ScreenToLocal(screen);
  const float start = vertical ? r.y : r.x, length = vertical ? r.height : r.width;
  const float room = length * (1 - handle);
  if (room <= 0) return 0;
  // For length 100 and handle 0.2 the room is 80, so a point 50 from the start gives (50 - 10) /
  // 80 = 0.5.
  const float f = std::clamp(((vertical ? p.y : p.x) - start - length * handle / 2) / room, 0.0f, 1.0f);
  return reversed ? 1 - f : f;
}

void Track::Span(RectTransform& rect, float from, float to) const {
  // Mirrors and swaps the ends to keep their order: 0..0.3 becomes 0.7..1.
  if (reversed) {
    const float f = from;
    from = 1 - to;
    to = 1 - f;
  }
  if (vertical) {
    rect.anchorMin = {0, from};
    rect.anchorMax = {1, to};
  } else {
    rect.anchorMin = {from, 0};
    rect.anchorMax = {to, 1};
  }
}

}  // namespace Engine
