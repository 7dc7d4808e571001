#pragma once

#include "AssetSink.h"

// The troop panels' emblems (96 px): the clans' crests (art/icons/clans/*.png), a heraldic shield
// in the clan's colour with its troop's symbol, so the class line reads apart from the round
// attack-type medallions; and the army population's symbol (art/icons/population.png).
void GenerateArmyEmblems(const GenContext& context);
