#pragma once

#include "app/battle/Camera/CameraController.h"
#include "app/battle/Input/InputGestureManager.h"
#include "platform/engine/World.h"

// The battle's touch layers over the camera: the battle camera published, the per-finger
// touches, the gestures and their routing. Taps and drags reach the field once the intro's
// end switches them on.
InputGestureManager& CreateBattleInput(Engine::World& world, CameraController& camera);
