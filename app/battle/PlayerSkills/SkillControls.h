#pragma once

#include "platform/engine/World.h"

// The player-skill buttons in a column on the right of the field, the aim marker on the ground
// and the skills' edge glows.
void CreateSkillControls(Engine::GameObject& canvas);
