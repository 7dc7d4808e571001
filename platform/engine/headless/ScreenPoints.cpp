/*
 * Flips y against the current screen height.
 */
#include "platform/engine/headless/ScreenPoints.h"

#include "platform/engine/Screen.h"

namespace Engine {

Vector2 FromTopLeft(Vector2 p) { return {p.x, static_cast<float>(Screen::Height()) - p.y}; }
// The upper edge becomes y: at height 720, y 100 and height 50 give 570.
Rect ToTopLeft(Rect r) { return {r.x, static_cast<float>(Screen::Height()) - r.yMax(), r.width, r.height}; }

}  // namespace Engine
