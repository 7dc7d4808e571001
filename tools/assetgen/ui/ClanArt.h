#pragma once

#include "AssetSink.h"

// The clans' crests (art/icons/clans/*.png, 96 px): a heraldic shield in the clan's colour with
// its troop's symbol, so the class line reads apart from the round attack-type medallions.
void GenerateClanArt(const GenContext& context);
