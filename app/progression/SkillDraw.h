#pragma once
// The player-skill catalogue's lookups and its weighted draw: a skill type and a rarity drawn
// with the weight rows the profile's two counters pick, then a uniform pick among the
// catalogue's skills of that type (of that rarity when it has any).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/loader/tables/SkillConfig.h"

namespace Progression {

// A uniform whole number in [min, max); min when the range is empty.
using RandomRange = std::function<int(int min, int max)>;

// The weight row a counter picks: row `time`, the last row for any larger counter; none
// without rows.
const RateRandomSkill* WeightRow(const SkillConfig& catalogue, int time);

// The type drawn with row `time`'s type weights: the walk from the last weight down answers
// the first type whose running sum reaches the roll in [0, 100); none when no sum reaches it.
std::optional<SkillType> GetRandomSkillType(const SkillConfig& catalogue, int time, const RandomRange& random);
// The same walk over the rarity weights; COMMON when no sum reaches the roll.
SkillRarity GetRandomSkillRarity(const SkillConfig& catalogue, int time, const RandomRange& random);

// The catalogue's skills of that type, in catalogue order.
std::vector<const SkillContain*> GetListSkillType(const SkillConfig& catalogue, SkillType type);
// The skills of the list with that rarity, in order; the list itself when none has it.
std::vector<const SkillContain*> GetListSkillRarity(SkillRarity rarity, const std::vector<const SkillContain*>& skills);

struct SkillDrawResult {
  const SkillContain* Skill = nullptr;  // none when the draw found no candidate
  std::string Error;                    // why it found none
};
// The draw of a pack, bundle or prize with the profile's counters (draws since the last
// attack skill, since the last legendary one): type, then rarity, then a uniform pick.
SkillDrawResult GetSkillByRate(const SkillConfig& catalogue, int timeType, int timeRarity, const RandomRange& random);

// The profile's two counters after a drawn skill has been granted: 0 after an attack skill
// (after a legendary one for the rarity counter), otherwise one more.
struct DrawCounters {
  int32_t TimeGetSkillType = 0;
  int32_t TimeGetSkillRarity = 0;
};
DrawCounters CountersAfterDraw(const SkillContain& skill, DrawCounters counters);

// The skill's index in the catalogue (the index of the profile's skill records); -1 when absent.
int GetIndexBySkill(const SkillConfig& catalogue, const SkillContain& skill);
// The first catalogue skill of that type, or none.
const SkillContain* GetSkillByType(const SkillConfig& catalogue, SkillType type);
// A uniform pick among the catalogue's skills of that type; none when it has none.
const SkillContain* GetRandomSkillByType(const SkillConfig& catalogue, SkillType type, const RandomRange& random);

}  // namespace Progression
