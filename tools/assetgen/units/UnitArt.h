#pragma once

#include "AssetSink.h"

// Makes the troops and enemies, as clip sheets.
void GenerateUnitArt(const GenContext& context);
