#pragma once
namespace Sim {

class Frame;

// Switches the game system (the system that runs the battle flow and handles the
// state-change signal) on or off: the tutorial's pause, and the resume a battle's end needs.
void SetGameSystemEnabled(Frame& f, bool enabled);

}  // namespace Sim
