#pragma once

#include "platform/engine/Camera.h"

// The camera the notices and the skill aim convert screen and ground points with: the published
// battle camera, or the scene controller's while none is published; none outside a battle.
const Engine::Camera* BattleCamera();
