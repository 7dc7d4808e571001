/*
 * Applies the profile's rules for deck slots and battle skills to lists the caller owns, changing
 * them in place. SettleSkills does most of the work: it grants one-time charges, drops empty
 * skills from the selection, then fills the free slots. Skill records are matched to the catalogue
 * by index, so both have to keep the same order.
 */
#include "app/progression/SlotRules.h"

#include <algorithm>

#include "app/progression/CheckedIndex.h"
#include "app/progression/SafeMath.h"

namespace Progression {

void PlaceInSlot(std::vector<int32_t>& slots, int slot, int32_t value, const char* list) {
  // The slot is checked before anything is written, so a bad slot throws and leaves the list
  // unchanged.
  int32_t& place = CheckedAt(slots, slot, list);
  auto same = std::find(slots.begin(), slots.end(), value);
  // The old content has to move out before `place` is overwritten. Putting 9 into slot 0 of 5, 8,
  // 9 gives 9, 8, 5.
  if (same != slots.end()) *same = place;
  place = value;
}

// Counts up to the first slot whose level is still ahead. With levels 0, 3, 8, 5 and frontier 6
// the answer is 2, although the last level was reached.
int OpenDeckSlots(const CoreGameConfig& core, int frontier) {
  const auto& unlock = core.LevelUnlockSlot;
  return static_cast<int>(std::find_if(unlock.begin(), unlock.end(), [&](int at) { return at > frontier; }) -
                          unlock.begin());
}

bool SkillUnlocked(const SkillContain& skill, int frontier) { return frontier >= skill.LevelUnlock; }

std::vector<SkillContain> SettleSkills(const SkillConfig& catalogue, const CoreGameConfig& core, int frontier,
                                       std::vector<UltiStat>& records, std::vector<int32_t>& selected) {
  const auto& skills = catalogue.Skills;
  // Only indexes with both a catalogue entry and a record are touched, so lists of different
  // length are not read past their end.
  const size_t known = std::min(skills.size(), records.size());

  // One-time charges of the skills the campaign has unlocked.
  for (size_t i = 0; i < known; ++i) {
    // The record's own flag remembers that the charges were given, which keeps a repeated call
    // from granting them again. This step runs first so that a skill just charged can stay
    // selected or fill a slot.
    if (SkillUnlocked(skills[i], frontier) && skills[i].IsExtraWhenUnlock && !records[i].IsExtraWhenUnlock) {
      records[i].IsExtraWhenUnlock = true;
      records[i].IsUnlock = true;
      records[i].Amount = std::max(AddClamped(records[i].Amount, core.AmountSkillWhenUnlock), 0);
    }
  }

  // Selected skills without charges leave the selection.
  std::erase_if(selected, [&](int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < known && records[static_cast<size_t>(index)].Amount == 0;
  });

  std::vector<SkillContain> taken;
  for (int32_t index : selected) {
    // A negative index becomes a huge unsigned number here, so this one test skips indexes off
    // either end.
    if (static_cast<size_t>(index) >= skills.size()) continue;
    if (const SkillContain* entry = catalogue.GetSkillByName(skills[static_cast<size_t>(index)].NameSkill))
      taken.push_back(*entry);
  }

  // Empty slots take the first charged skills not yet taken.
  const int missing = core.TotalSkill - static_cast<int>(selected.size());
  // Each pass adds at most one skill and restarts from the front of the catalogue. A full
  // selection makes `missing` zero or less and the loop does not run.
  for (int pass = 0; pass < missing; ++pass) {
    for (size_t j = 0; j < known; ++j) {
      const SkillContain* entry = catalogue.GetSkillByName(skills[j].NameSkill);
      const bool isTaken = std::any_of(taken.begin(), taken.end(),
                                       [&](const SkillContain& s) { return entry && s.NameSkill == entry->NameSkill; });
      const bool isSelected = std::find(selected.begin(), selected.end(), static_cast<int32_t>(j)) != selected.end();
      if (records[j].Amount > 0 && entry && !isTaken && !isSelected) {
        selected.push_back(static_cast<int32_t>(j));
        // This is the flag the one-time grant checks, so a skill placed here receives no unlock
        // charges later.
        records[j].IsExtraWhenUnlock = true;
        taken.push_back(*entry);
        break;
      }
    }
  }
  return taken;
}

int MaxBaseLevel(const CoreGameConfig& core) { return static_cast<int>(core.CostUpgradeBase.size()); }

}  // namespace Progression
