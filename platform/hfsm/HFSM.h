#pragma once
// The state-machine layer: start, step and remove an agent's machine.
//
// Order of evaluation, once per step (the one rule every graph can rely on):
//  1. Transitions. The active states are visited outermost first (top-level state, then its
//     active child, down to the leaf); within a state its transitions are asked in authored
//     order. The first decision that answers true is taken and no further decision is asked
//     in this step: at most one transition per step.
//  2. Taking a transition to state T. The states that stay active are those above T that are
//     shared by the current and the new path; T itself is always left and entered again when
//     it is already active. Exit actions run for the states being left, from the leaf upward;
//     then enter actions run for the states being entered, from the outermost down to the new
//     leaf (T, then its first child, then that one's first child...).
//  3. Update actions of every active state, outermost first, each list in authored order.
//     They run whether or not a transition was taken in this step.
// Initialising a machine runs no action: the initial state and its first children are simply
// active, so their enter actions never run for that first entry.
// Nodes may change anything in the frame. When a node removes or restarts the agent's machine
// (or destroys the agent), the step stops right after that node.
#include "platform/hfsm/HFSMAgent.h"
#include "platform/hfsm/HFSMGraph.h"
#include "platform/sim/EntityHandle.h"

namespace Sim {

class Frame;

namespace HFSM {

// Starts the agent's machine at the root's initial state and its first children, without
// running any action. False, with nothing changed, when the agent carries no HFSMAgent or the
// initial state cannot be resolved to a path of at most HFSMAgent::MaxDepth states.
bool Init(Frame& f, EntityHandle agent, const HFSMRoot& root);

// One step of the agent's machine; nothing for an entity without an initialised machine.
void Update(Frame& f, EntityHandle agent);

// Removes the agent's machine (its HFSMAgent component); the agent is no longer stepped.
void Remove(Frame& f, EntityHandle agent);

// Asks a decision asset; a missing asset answers false.
bool Decide(Frame& f, EntityHandle agent, AssetRef<HFSMDecision> decision);

// Registers the HFSMAgent component with the frame layout (once, with the game's components).
void RegisterComponents();

}  // namespace HFSM
}  // namespace Sim
