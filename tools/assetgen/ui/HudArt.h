#pragma once

#include "AssetSink.h"

// The battle HUD's own pictures: counter plates, the troop cards and their site bands, the order
// buttons in their normal and highlighted looks, the gold-mine button, badges and banners.
void GenerateHudArt(const GenContext& context);
