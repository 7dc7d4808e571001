/*
 * Works out a mystery prize: its amount, the rows of one rarity, and the grant that pays it out.
 */
#include "app/progression/MysteryRules.h"

namespace Progression {

int MysteryAmount(const MysteryData& row, int frontier) {
  if (row.MysteryType != MysteryItemType::BONUS_BY_LEVEL) return row.amount;
  // The bonus is cut to a whole number before it is added: amount 10, rate 0.5 and frontier 7 give
  // 10 + 3 = 13.
  return row.amount + static_cast<int>(row.rateBonus * static_cast<float>(frontier));
}

std::vector<MysteryData> RowsOfType(const std::vector<MysteryData>& rows, SkillRarity type) {
  std::vector<MysteryData> found;
  for (const MysteryData& row : rows)
    if (row.ItemType == type) found.push_back(row);
  return found;
}

PackGrant GrantOfPrize(const MysteryData& row, int amount, const SkillContain* skill) {
  PackGrant g;
  g.CountsDraws = false;
  switch (row.Resource) {
    case MysteryResource::COIN:
      g.Coin = amount;
      break;
    case MysteryResource::GEM:
      g.Gem = amount;
      break;
    case MysteryResource::STAMINA:
      g.Stamina = amount;
      break;
    case MysteryResource::SKILL:
      // With no skill given, the list stays as it was, while charges, icon and effect are still
      // set.
      if (skill) g.Skills = {skill};
      g.SkillCharges = amount;
      g.SkillIcon = row.IconSecond;
      g.IndexEffect = row.IndexEffect;
      break;
  }
  return g;
}

}  // namespace Progression
