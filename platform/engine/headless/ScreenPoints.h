#pragma once

#include "platform/engine/Math.h"

namespace Engine {

// Scripts, dumps and the window count pixels from the top-left corner, y down;
// the engine's screen points have y up from the bottom-left.
Vector2 FromTopLeft(Vector2 topLeft);
Rect ToTopLeft(Rect screen);

}  // namespace Engine
