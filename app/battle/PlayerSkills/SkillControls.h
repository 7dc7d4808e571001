#pragma once

#include "app/battle/Input/InputGestureManager.h"
#include "platform/engine/World.h"

// The player-skill buttons in a row in the bottom-right corner, and the aim marker on the ground
// and the skills' edge glows.
void CreateSkillControls(Engine::GameObject& canvas, InputGestureManager& input);
