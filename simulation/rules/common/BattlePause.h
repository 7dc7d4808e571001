#pragma once
namespace Sim {

class Frame;

// The pause the tutorials ask for while the player reads: the battle flow (mode timer, gold,
// waves, the tutorial's step) stops, and so does everything that moves or fights (target and
// neighbour queries, physics, state machines, skills and projectiles, attacks, paths,
// steering, timed effects), so the field stands still. Commands and the damage and death
// signals still get through, and EndBattle lifts the pause, so an end that comes while
// paused is still handled. Pausing outside PLAY, or resuming after the battle has ended,
// changes nothing.
void PauseBattle(Frame& f);
void ResumeBattle(Frame& f);

// Switches the paused systems back on whatever the state (EndBattle, before the game-over
// handler turns the fighters off for good).
void LiftPause(Frame& f);

}  // namespace Sim
