#pragma once

#include "app/menus/Troops/ProgressTroopStat.h"

// A stat bar of the troop panels at a place in its parent; with its figures (the value and the
// next level's gain) or without.
ProgressTroopStat& StatBar(Engine::GameObject& parent, Engine::Vector2 at, float width, bool withFigures);
