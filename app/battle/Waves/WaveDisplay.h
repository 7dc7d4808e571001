#pragma once

#include <vector>

#include "app/framework/Popup/PUConfigs.h"
#include "platform/engine/World.h"

// The wave preview across the top of the screen and, to its right, the new-enemy button.
void CreateWaveDisplay(Engine::GameObject& canvas);
// The wave entry template and the new-enemy popup.
void RegisterWaveTemplates();
// The new-enemy popup's row of the battle's popup table.
std::vector<PUConfig> WavePopupRows();
