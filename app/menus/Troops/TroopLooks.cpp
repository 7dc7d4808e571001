/*
 * Turns clan and attack numbers into picture paths; a clan outside 0 to 4 gives an empty string,
 * attack types besides 1 melee.
 */
#include "app/menus/Troops/TroopLooks.h"

namespace TroopLooks {

std::string GetRaceIcon(int clan) {
  static const char* const emblems[] = {"sword", "ranger", "spear", "scout", "catapult"};
  if (clan < 0 || clan >= 5) return {};
  return std::string("art/icons/troops/") + emblems[clan] + ".png";
}

std::string GetSpriteAttackType(int attackType) {
  return attackType == 1 ? "art/icons/attack/ranged.png" : "art/icons/attack/melee.png";
}

}  // namespace TroopLooks
