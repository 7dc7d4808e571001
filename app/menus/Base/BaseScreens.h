#pragma once

#include "platform/engine/World.h"

class BaseWallInfoContent;

inline constexpr const char* kUpgradeBasePopupAddress = "popups/UpgradeBase";

// The upgrade popup's template and its row in the menu's popup table.
void RegisterBaseScreens();
// The base tab's info panel, filling the parent (the troop screen's right side).
BaseWallInfoContent& BuildBaseWallInfo(Engine::GameObject& parent);
