#pragma once
// The pictures the troop screens show beside a kind's data: its clan's emblem and its attack
// type's symbol.
#include <string>

namespace TroopLooks {

std::string GetRaceIcon(int clan);
std::string GetSpriteAttackType(int attackType);

}  // namespace TroopLooks
