#pragma once

#include "content/loader/tables/SkillConfig.h"

// The skill draw of the shop and the prizes, on the game state's catalogue, the profile's two
// counters and the front end's random generator. A draw that finds no skill logs why as an
// error and answers none; nothing is granted then.
const SkillContain* DrawSkillByRate();
// After a drawn skill has been granted: the profile's counters move on (saved).
void SetupRateSkill(const SkillContain& skill);
