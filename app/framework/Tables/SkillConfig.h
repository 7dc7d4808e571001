#pragma once

#include <string_view>
#include <vector>

enum class UltiName { ATTACK_POWER_UP, FAST_MOVE, FAST_WORK, THUNDER_STORM, HELL_FRAME, EARTH_QUAKE };

// The name as written in content files; false when text names no skill.
bool ParseUltiName(std::string_view text, UltiName& name);

struct SkillContain {
    UltiName NameSkill = UltiName::ATTACK_POWER_UP;
    int LevelUnlock = 0;  // campaign level index from which the skill unlocks
    bool IsExtraWhenUnlock = false;
};

// The player-skill catalogue (content/tables/SkillConfig.json), in the order
// of the profile's skill records.
struct SkillConfig {
    std::vector<SkillContain> Skills;

    // The first entry with that name, or null.
    const SkillContain* GetSkillByName(UltiName name) const;
};
