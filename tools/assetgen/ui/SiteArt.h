#pragma once

#include "AssetSink.h"

// The build sites' ground marks, the demolition and building icons, and the rally flags with
// their attack sword.
void GenerateSiteArt(const GenContext& context);
