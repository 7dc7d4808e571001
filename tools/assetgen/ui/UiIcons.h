#pragma once

#include "AssetSink.h"

// Icons (96 px): troops (every kind at every star, and their passives),
// player skills and their kinds, currencies, races, attack types and the
// interface's own symbols.
void GenerateUiIcons(const GenContext& context);
