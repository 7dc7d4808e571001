/*
 * Converts popup kinds to their names and back through one table indexed by the enum's value.
 */
#include "app/framework/Popup/PUType.h"

#include <array>

namespace {

// Entry order must match the values in PUType, so a new kind needs its name at its own index and a
// larger array size.
constexpr std::array<const char*, 24> kNames = {
    "MAINMENU",       "TROOPSHOP",     "MAPMODE",    "UPGRADE",      "CONFIRM",     "VICTORY",
    "DEFEAT",         "CONFIRMINGAME", "SETTING",    "SHOP",         "LOADING_ADS", "CONFIRM_BUNDLE",
    "CONFIRM_COIN",   "CONFIRM_SKILL", "SHOP_TROOP", "REWARD_SKILL", "MYSTERY",     "OUT_OF_GEM",
    "OUT_OF_STAMINA", "RECOMMEND",     "NEW_ENEMY",  "UPGRADE_BASE", "OUT_OF_COIN", "FORCE_UPDATE"};

}  // namespace

std::string ToString(PUType type) {
  // A negative value wraps to a huge index and fails the bound check too; a kind of 24 yields
  // "24", which PUTypeNamed does not turn back.
  const auto i = static_cast<std::size_t>(type);
  return i < kNames.size() ? kNames[i] : std::to_string(static_cast<int>(type));
}

std::optional<PUType> PUTypeNamed(const std::string& name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (name == kNames[i]) return static_cast<PUType>(i);
  return std::nullopt;
}
