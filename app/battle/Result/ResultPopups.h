#pragma once

#include <vector>

#include "app/framework/Popup/PUConfigs.h"

// The battle's end: the victory, the defeat and the recommendation that follows a defeat.
inline constexpr const char* kVictoryPopupAddress = "popups/Victory";
inline constexpr const char* kDefeatPopupAddress = "popups/Defeat";
inline constexpr const char* kRecommendPopupAddress = "popups/Recommend";
// The tutorial scene's own victory object (no row: the scene instantiates it and switches it on).
inline constexpr const char* kVictoryTutorialPopupAddress = "popups/VictoryTutorial";

void RegisterResultPopups();
// Their rows in the battle's popup table.
std::vector<PUConfig> ResultPopupRows();
