#pragma once
// The profile's rules for the deck and the selected-skill slots, and what the campaign frontier
// unlocks of them.
#include <cstdint>
#include <vector>

#include "app/progression/ProfileRecords.h"
#include "content/loader/tables/CoreGameConfig.h"
#include "content/loader/tables/SkillConfig.h"

namespace Progression {

// Puts `value` into slot `slot`; when the value already sits in another slot, that slot takes the
// slot's old content (the two swap). Throws std::out_of_range naming `list` for a slot outside it.
void PlaceInSlot(std::vector<int32_t>& slots, int slot, int32_t value, const char* list);

// The deck slots open at the campaign frontier: the leading slots whose unlock level it reached.
int OpenDeckSlots(const CoreGameConfig& core, int frontier);

// Whether the campaign frontier has unlocked the player skill.
bool SkillUnlocked(const SkillContain& skill, int frontier);

// Settles the skills taken into battle from the profile's skill records and selection: the
// skills the frontier unlocked that grant charges once get them; selected skills without charges
// leave the selection; empty slots take the first charged skills in catalogue order (marking
// their records). Answers the skills to take, in slot order.
std::vector<SkillContain> SettleSkills(const SkillConfig& catalogue, const CoreGameConfig& core, int frontier,
                                       std::vector<UltiStat>& records, std::vector<int32_t>& selected);

// The highest base level: the base rises while a price is set for the next level.
int MaxBaseLevel(const CoreGameConfig& core);

}  // namespace Progression
