#pragma once
// How the scripted tutorial battle ends. Its boss never decides the battle in the simulation
// (it is kept for the front end's finale): the tutorial is won in the first frame in which
// the boss is down, and the front end then plays the finale and shuts the battle down.
namespace Sim {

class Frame;

// True from the first frame in which the tutorial's boss has fallen; false in a battle without
// a tutorial.
bool TutorialWon(Frame& f);

}  // namespace Sim
