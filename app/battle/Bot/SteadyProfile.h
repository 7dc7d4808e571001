#pragma once
// The profile a steady player brings to a campaign level, written over the run's profile so the
// screen bot fights with what the battle tool's bot takes: the loadout's troop kinds in the deck
// at their level and star, its skills selected with their charges, and its base level.
#include "battle_bot/Loadout.h"
#include "content/loader/tables/MenuTables.h"

struct CoreGameData;

void WriteSteadyProfile(const Players::Loadout& loadout, const MenuTables& tables, CoreGameData& profile);
