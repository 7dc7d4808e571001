#pragma once

#include "world/Solids.h"
#include "world/Standing.h"

// The states a building shows in battle, made from its intact drawing so
// every building gets them alike.
namespace World {

// Cracks, soot and fallen stones (the smoke is an effect on top).
DrawStanding Damaged(DrawStanding intact, double footW);
// A broken stump in a heap of stones and timbers.
DrawStanding Rubble(DrawStanding intact, double footW, double footD, const Palette& palette);
// The lower walls inside a scaffold.
DrawStanding UnderConstruction(DrawStanding intact, double footW, double footD);
// An empty build site: levelled earth staked out with a rope.
DrawStanding BuildSite(double footW, double footD);

}  // namespace World
