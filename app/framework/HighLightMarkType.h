#pragma once

#include <optional>
#include <string_view>

// The kinds of marks a guide step looks for (the battle and the menus put them on their widgets).
enum class HighLightMarkType {
  NONE = 0,
  ADD_TROOP_MAIN_MENU = 1,
  PURCHASE = 2,
  PURCHASE_POPUP = 3,
  ADD_TROOP_2_MAIN_MENU = 4,
  ADD_TROOP_3_MAIN_MENU = 5,
  TROOP_INFO = 14,
  MIDDLE_TROOP = 16,
  UPGRADE = 17,
  UPGRADE_CONFIRM = 18,
  BUTTON_PLAY = 30,
  BUTTON_COMFIM = 31,
  BUTTON_SELECT = 32,
  BUTTON_START_BATTLE = 33,
  BUTTON_CLOSE_SHOP_TROOP = 34,
  SKILL_GROUPE = 50,
  ICON_NOTI_INGAME = 75,
  QUEST_INGAME = 76,
  CLOSE_BTN_NEW_ENEMY = 77,
  UP_KEEP = 78,
  NEW_ENEMY_POPUP = 79,
  COUNTER = 80,
  ARCHER_CONSTRUCT_GUI = 81,
  UP_KEEP_INFO = 82,
  QUEST_INGAME_1 = 83,
  ORDER_ATTACK = 84,
  ORDER_BACK = 85,
  ORDER_DEFEND = 86,
};

// The kind an authored name stands for; none for an unknown name.
std::optional<HighLightMarkType> HighLightMarkTypeNamed(std::string_view name);
