#pragma once

#include <vector>

#include "app/framework/Popup/PUConfigs.h"

// The popup rows the layers above the framework bring to a scene's table (the services'
// popups show in both scenes); each adds its rows before the front end starts.
enum class PopupScene { Menu, Battle };

void AddPopupRows(PopupScene scene, const std::vector<PUConfig>& rows);
std::vector<PUConfig> PopupRowsOf(PopupScene scene);
