#pragma once

#include "battle_setup/script/RallyWrite.h"

// Writes a construction's rally position into the current frame (ViewUpdater's Cur_F) and
// records the write in the battle's script at the tick it takes effect. Nothing without a
// frame or when the entity is no construction.
void WriteRally(Sim::EntityHandle construction, BattleScript::RallyField field, const Sim::FixedVector3& pos);
