#pragma once
// Rules of the global battle record: the map's grid, the fall of a wall or base, and the
// forcing of the last wave phase.
#include "platform/sim/EntityHandle.h"

namespace Sim {

class Frame;
class FlowFieldsData;
struct GameController;

// Copies the map's base grid (at most the grid's 1,920 cells) and its sizes into the record.
void LoadFlowFieldGrid(GameController& game, const FlowFieldsData& data);

// A base or wall has died: an enemy wall forces the last wave and opens the enemy's side, a
// player's wall opens the player's side, a base ends the battle.
void CheckModeState(Frame& f, EntityHandle entity);

// Forces the last wave phase, unless the row already repeats or its last phase is current.
void BossMoveCondition(Frame& f);

}  // namespace Sim
