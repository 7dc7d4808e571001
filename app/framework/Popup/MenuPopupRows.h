#pragma once

#include <vector>

#include "app/framework/Popup/PUConfigs.h"

// The menu scene's popup table is assembled from the rows each layer adds for its own popups
// (the menus' screens, the confirmations, the services' popups), before the menu opens.
void AddMenuPopupRows(std::vector<PUConfig> rows);
std::vector<PUConfig> MenuPopupRows();
