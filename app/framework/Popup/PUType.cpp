#include "app/framework/Popup/PUType.h"

#include <array>

std::string ToString(PUType type) {
  static constexpr std::array<const char*, 24> kNames = {
      "MAINMENU",       "TROOPSHOP",     "MAPMODE",    "UPGRADE",      "CONFIRM",     "VICTORY",
      "DEFEAT",         "CONFIRMINGAME", "SETTING",    "SHOP",         "LOADING_ADS", "CONFIRM_BUNDLE",
      "CONFIRM_COIN",   "CONFIRM_SKILL", "SHOP_TROOP", "REWARD_SKILL", "MYSTERY",     "OUT_OF_GEM",
      "OUT_OF_STAMINA", "RECOMMEND",     "NEW_ENEMY",  "UPGRADE_BASE", "OUT_OF_COIN", "FORCE_UPDATE"};
  const auto i = static_cast<std::size_t>(type);
  return i < kNames.size() ? kNames[i] : std::to_string(static_cast<int>(type));
}
