#pragma once

#include <functional>

#include "platform/services/AdsService.h"

// The ads service's break screen: says plainly that it is a local stand-in,
// counts down, and closes by itself at the end or early on "Skip" (a skipped
// rewarded break earns nothing).
void ShowAdBreakScreen(Services::AdFormat format, std::function<void(bool ranToEnd)> finish);
