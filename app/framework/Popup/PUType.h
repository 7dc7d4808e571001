#pragma once

#include <optional>
#include <string>

// Popup kinds (stable values).
enum class PUType {
  MAINMENU = 0,
  TROOPSHOP = 1,
  MAPMODE = 2,
  UPGRADE = 3,
  CONFIRM = 4,
  VICTORY = 5,
  DEFEAT = 6,
  CONFIRMINGAME = 7,
  SETTING = 8,
  SHOP = 9,
  LOADING_ADS = 10,
  CONFIRM_BUNDLE = 11,
  CONFIRM_COIN = 12,
  CONFIRM_SKILL = 13,
  SHOP_TROOP = 14,
  REWARD_SKILL = 15,
  MYSTERY = 16,
  OUT_OF_GEM = 17,
  OUT_OF_STAMINA = 18,
  RECOMMEND = 19,
  NEW_ENEMY = 20,
  UPGRADE_BASE = 21,
  OUT_OF_COIN = 22,
  FORCE_UPDATE = 23,
};

// The two popup layers; each manager has one pool per layer.
enum class ParentType { MIDDLE = 0, PU = 1 };

std::string ToString(PUType type);
// The kind ToString names so; none for a name no kind has.
std::optional<PUType> PUTypeNamed(const std::string& name);
