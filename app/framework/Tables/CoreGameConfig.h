#pragma once

#include <cstdint>
#include <vector>

// Progression constants (content/tables/CoreGameConfig.json).
struct CoreGameConfig {
    int MaxStamina = 300;
    uint8_t MaxLevelTroop = 29;
    // Entry s: the troop level from which star s + 1 applies.
    std::vector<int> MaxLevelGetStar;
    int AmountTroop = 5;
    int TotalSkill = 3;
    int AmountSkillWhenUnlock = 3;
};
