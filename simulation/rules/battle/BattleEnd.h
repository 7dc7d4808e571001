#pragma once
// The one way a battle ends. Every end cause (mode timer, a base falling, the boss of a
// defence battle) calls EndBattle with its result.
#include "simulation/schema/Enums.h"

namespace Sim {

class Frame;

// Writes GAME_OVER and the result and raises the state-change signal. The first cause wins:
// once the battle is over a later cause (the other base falling to a projectile still in
// flight) changes nothing, so a victory never turns into a defeat and the end is announced
// once. A paused battle is resumed first, so its game-over handler still runs and the
// front end still hears of the end.
void EndBattle(Frame& f, GameResuilt result);

}  // namespace Sim
