#pragma once

#include "AssetSink.h"

// The resource shop's pack pictures (art/shop/*.png): piles of coins, gems and energy bolts that
// grow with the pack, and the skill packs' glowing orbs.
void GenerateShopArt(const GenContext& context);
