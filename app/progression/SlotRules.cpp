#include "app/progression/SlotRules.h"

#include <algorithm>

#include "app/progression/CheckedIndex.h"

namespace Progression {

void PlaceInSlot(std::vector<int32_t>& slots, int slot, int32_t value, const char* list) {
  int32_t& place = CheckedAt(slots, slot, list);
  auto same = std::find(slots.begin(), slots.end(), value);
  if (same != slots.end()) *same = place;
  place = value;
}

int OpenDeckSlots(const CoreGameConfig& core, int frontier) {
  const auto& unlock = core.LevelUnlockSlot;
  return static_cast<int>(std::find_if(unlock.begin(), unlock.end(), [&](int at) { return at > frontier; }) -
                          unlock.begin());
}

bool SkillUnlocked(const SkillContain& skill, int frontier) { return frontier >= skill.LevelUnlock; }

int MaxBaseLevel(const CoreGameConfig& core) { return static_cast<int>(core.CostUpgradeBase.size()); }

}  // namespace Progression
