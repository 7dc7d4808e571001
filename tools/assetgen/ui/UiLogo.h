#pragma once

#include "AssetSink.h"

// The game's logo (a gold-stone fort flying our banner) and the busy spinner.
void GenerateUiLogo(const GenContext& context);
