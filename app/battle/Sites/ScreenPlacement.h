#pragma once

#include "platform/engine/Camera.h"
#include "platform/engine/ui/Canvas.h"

// Where a panel standing over a world point goes on its canvas (anchored at the lower left):
// `lift` canvas units above the point's screen position, or `drop` below it when it would not
// fit above, and kept whole on the canvas.
Engine::Vector2 CanvasPointOver(const Engine::Camera& camera, const Engine::RectTransform& panel, Engine::Vector3 world,
                                float lift, float drop);
