#pragma once

#include "app/battle/Camera/CameraController.h"
#include "app/battle/Input/InputGestureManager.h"
#include "platform/engine/World.h"

// The sites of the current campaign level with their registry, the build menu, the build and
// demolition bars, the demolition panel and the rally flags' line, over the battle camera.
void CreateSites(Engine::World& world, CameraController& camera, InputGestureManager& input);
