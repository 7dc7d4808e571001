#pragma once

#include "AssetSink.h"

// Makes sound effects and music loops.
void GenerateSounds(const GenContext& context);
