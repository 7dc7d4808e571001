#pragma once

#include <vector>

#include "app/framework/Popup/PUConfigs.h"

// The confirmation of a new troop or star and the three shortage popups (coins, gems, stamina).
inline constexpr const char* kConfirmPopupAddress = "popups/Confirm";
inline constexpr const char* kOutOfGemPopupAddress = "popups/OutOfGem";
inline constexpr const char* kOutOfCoinPopupAddress = "popups/OutOfCoin";
inline constexpr const char* kOutOfStaminaPopupAddress = "popups/OutOfStamina";

// Their templates, and their rows in the menu's popup table.
void RegisterConfirmPopups();
std::vector<PUConfig> ConfirmPopupRows();
