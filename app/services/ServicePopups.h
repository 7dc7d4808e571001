#pragma once

#include <vector>

#include "app/framework/Popup/PUConfigs.h"

// The services' two popups as templates: the ad flows' loading popup and the forced update.
inline constexpr const char* kLoadingAdsPopupAddress = "popups/LoadingAds";
inline constexpr const char* kForceUpdatePopupAddress = "popups/ForceUpdate";

void RegisterServicePopups();
// Their rows, for the popup tables of the menu and the battle.
std::vector<PUConfig> ServicePopupRows();
