/*
 * Finds the enum value for a mark's text name by a linear search through a constant table. The
 * match is exact and case-sensitive: "PURCHASE" gives the value 2, while "purchase" gives nullopt.
 */
#include "app/framework/HighLightMarkType.h"

#include <array>
#include <utility>

std::optional<HighLightMarkType> HighLightMarkTypeNamed(std::string_view name) {
  using T = HighLightMarkType;
  // A new kind needs a row here and a higher count. Too many rows fail to compile, but too few
  // would leave an empty name paired with NONE at the end.
  static constexpr std::array<std::pair<std::string_view, T>, 28> kNames = {{
      {"NONE", T::NONE},
      {"ADD_TROOP_MAIN_MENU", T::ADD_TROOP_MAIN_MENU},
      {"PURCHASE", T::PURCHASE},
      {"PURCHASE_POPUP", T::PURCHASE_POPUP},
      {"ADD_TROOP_2_MAIN_MENU", T::ADD_TROOP_2_MAIN_MENU},
      {"ADD_TROOP_3_MAIN_MENU", T::ADD_TROOP_3_MAIN_MENU},
      {"TROOP_INFO", T::TROOP_INFO},
      {"MIDDLE_TROOP", T::MIDDLE_TROOP},
      {"UPGRADE", T::UPGRADE},
      {"UPGRADE_CONFIRM", T::UPGRADE_CONFIRM},
      {"BUTTON_PLAY", T::BUTTON_PLAY},
      {"BUTTON_COMFIM", T::BUTTON_COMFIM},
      {"BUTTON_SELECT", T::BUTTON_SELECT},
      {"BUTTON_START_BATTLE", T::BUTTON_START_BATTLE},
      {"BUTTON_CLOSE_SHOP_TROOP", T::BUTTON_CLOSE_SHOP_TROOP},
      {"SKILL_GROUPE", T::SKILL_GROUPE},
      {"ICON_NOTI_INGAME", T::ICON_NOTI_INGAME},
      {"QUEST_INGAME", T::QUEST_INGAME},
      {"CLOSE_BTN_NEW_ENEMY", T::CLOSE_BTN_NEW_ENEMY},
      {"UP_KEEP", T::UP_KEEP},
      {"NEW_ENEMY_POPUP", T::NEW_ENEMY_POPUP},
      {"COUNTER", T::COUNTER},
      {"ARCHER_CONSTRUCT_GUI", T::ARCHER_CONSTRUCT_GUI},
      {"UP_KEEP_INFO", T::UP_KEEP_INFO},
      {"QUEST_INGAME_1", T::QUEST_INGAME_1},
      {"ORDER_ATTACK", T::ORDER_ATTACK},
      {"ORDER_BACK", T::ORDER_BACK},
      {"ORDER_DEFEND", T::ORDER_DEFEND},
  }};
  // The first match wins, so names have to stay unique for a later row to be reachable.
  for (const auto& [text, kind] : kNames)
    if (text == name) return kind;
  return std::nullopt;
}
