#pragma once

#include "AssetSink.h"

// The troop screen's own pieces: the pedestal a troop stands on and the page markers of its
// info panel.
void GenerateTroopArt(const GenContext& context);
