/*
 * Maps a troop class to the path of its attack icon; a class without its own case gets the melee
 * icon.
 */
#include "app/battle/Sites/ClassIcons.h"

namespace ClassIcons {

std::string Of(Sim::Clan clan) {
  switch (clan) {
    case Sim::Clan::RANGER:
      return "art/icons/attack/ranged.png";
    case Sim::Clan::SIEGE:
      return "art/icons/attack/siege.png";
    case Sim::Clan::ULTILITY:
      return "art/icons/attack/magic.png";
    default:
      return "art/icons/attack/melee.png";
  }
}

}  // namespace ClassIcons
