#pragma once

#include <cstdint>

// The map mode of a campaign level.
enum class MapMode : int32_t { BattleGround = 0, Conquer = 1, Defense = 2 };
