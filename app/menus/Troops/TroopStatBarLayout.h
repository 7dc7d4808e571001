#pragma once

#include "app/menus/Troops/ProgressTroopStat.h"

// A stat bar of the troop panels at a place in its parent, with its value and the next level's gain.
ProgressTroopStat& StatBar(Engine::GameObject& parent, Engine::Vector2 at, float width);
