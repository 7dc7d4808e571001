#pragma once

#include "AssetSink.h"

// Makes icons, frames, buttons and panels.
void GenerateUiArt(const GenContext& context);
