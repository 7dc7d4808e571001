#pragma once

#include <string_view>

// The kinds an ad show carries into the "Ads" analytics event, by name.
enum class GiftAds { NONE = 0, X2 = 1 };
enum class ScreenAds { Victory = 0, Defeat = 1, MYSTERY = 2 };
enum class ButtonAds { AUTOFORCE = 0, MYSTERY = 1, X2 = 2 };
enum class AdAction { Trigger = 0, Impression = 1, Claim = 2 };
enum class AdType { Force = 0, Reward = 1, Banner = 2 };
enum class LogDebugType { NONE = 0, LOG = 1, ERROR = 2, EXCEPTION = 4 };

std::string_view ToString(GiftAds v);
std::string_view ToString(ScreenAds v);
std::string_view ToString(ButtonAds v);
std::string_view ToString(AdAction v);
std::string_view ToString(AdType v);
