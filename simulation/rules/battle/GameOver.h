#pragma once
namespace Sim {

class Frame;

// Stops every fighting unit (movement, velocity, state machine, attacks) and switches the
// steering, attack and state-machine systems off for the rest of the match.
void StopBattlefield(Frame& f);

}  // namespace Sim
