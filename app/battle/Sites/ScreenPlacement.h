#pragma once

#include "platform/engine/Camera.h"
#include "platform/engine/ui/Canvas.h"

// Where a panel standing over a world point goes on its canvas (anchored at the lower left):
// `lift` canvas units above the point's screen position, or `drop` below it when it would not
// fit above, and kept whole on the canvas.
Engine::Vector2 CanvasPointOver(const Engine::Camera& camera, const Engine::RectTransform& panel, Engine::Vector3 world,
                                float lift, float drop);
// The same for a menu the player taps in (the build and demolition menus): it also stays above
// the HUD's bottom row and left of the order buttons, so that none of their buttons is hidden.
Engine::Vector2 MenuPointOver(const Engine::Camera& camera, const Engine::RectTransform& panel, Engine::Vector3 world,
                              float lift);
