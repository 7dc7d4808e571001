#pragma once

#include "AssetSink.h"

// Panels, buttons (five colours, normal and pressed), card and slot frames,
// the title ribbon, progress bars, slider, toggle, scroll bar, close and tab
// buttons. Sliced pictures list their borders.
void GenerateUiFrames(const GenContext& context);
