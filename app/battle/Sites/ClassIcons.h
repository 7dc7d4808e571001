#pragma once

#include <string>

#include "simulation/schema/Enums.h"

// The icon of a troop class (`SpriteClan` of the player control): the build menu's entries and
// the rally flags show it.
namespace ClassIcons {

std::string Of(Sim::Clan clan);

}  // namespace ClassIcons
