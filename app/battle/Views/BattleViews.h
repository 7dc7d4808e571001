#pragma once

// The battle's entity views for every address under "views/troops/", "views/enemies/" (units
// on their clip sheets, with health bars, weapons, animations and sounds) and "views/buildings/"
// (bases and walls; our constructions and the enemy's camps, which burn as they lose health and
// leave rubble). Registered over the engine's default views.
void RegisterBattleViews();
