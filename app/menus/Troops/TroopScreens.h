#pragma once

// The troop screen and the troop upgrade popup: their templates and rows in the menu's table.
inline constexpr const char* kShopTroopPopupAddress = "popups/ShopTroop";
inline constexpr const char* kUpgradePopupAddress = "popups/Upgrade";

void RegisterTroopScreens();
