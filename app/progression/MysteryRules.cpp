#include "app/progression/MysteryRules.h"

namespace Progression {

int MysteryAmount(const MysteryData& row, int frontier) {
  if (row.MysteryType != MysteryItemType::BONUS_BY_LEVEL) return row.amount;
  return row.amount + static_cast<int>(row.rateBonus * static_cast<float>(frontier));
}

std::vector<MysteryData> RowsOfType(const std::vector<MysteryData>& rows, SkillRarity type) {
  std::vector<MysteryData> found;
  for (const MysteryData& row : rows)
    if (row.ItemType == type) found.push_back(row);
  return found;
}

}  // namespace Progression
