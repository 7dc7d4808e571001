/*
 * Turns skill names from content into enum values and finds catalogue entries by enum, each by a
 * linear scan of a short list.
 */
#include "app/framework/Tables/SkillConfig.h"

#include <array>
#include <utility>

namespace {
constexpr std::array<std::pair<std::string_view, UltiName>, 6> Names = {{
    {"ATTACK_POWER_UP", UltiName::ATTACK_POWER_UP},
    {"FAST_MOVE", UltiName::FAST_MOVE},
    {"FAST_WORK", UltiName::FAST_WORK},
    {"THUNDER_STORM", UltiName::THUNDER_STORM},
    {"HELL_FRAME", UltiName::HELL_FRAME},
    {"EARTH_QUAKE", UltiName::EARTH_QUAKE},
}};
}  // namespace

// The match is exact, including case, and name is left untouched when nothing matches.
bool ParseUltiName(std::string_view text, UltiName& name) {
    for (const auto& [t, n] : Names)
        if (t == text) {
            name = n;
            return true;
        }
    return false;
}

// The pointer leads into Skills, so it goes stale once the vector is changed or destroyed.
const SkillContain* SkillConfig::GetSkillByName(UltiName name) const {
    for (const SkillContain& s : Skills)
        if (s.NameSkill == name) return &s;
    return nullptr;
}
