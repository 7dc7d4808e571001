#pragma once
// The mystery prize's rows and the rules of its strip: what an item is worth, which rows stand
// on the strip and in what order.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/progression/ShopPurchase.h"
#include "content/loader/tables/SkillConfig.h"

namespace Progression {

enum class MysteryResource { COIN, GEM, STAMINA, SKILL };
enum class MysteryItemType { NONE = 0, BONUS_BY_LEVEL = 1 };

struct MysteryData {
  std::string Icon;
  std::string IconSecond;                      // the picture the skill reveal shows
  SkillRarity ItemType = SkillRarity::COMMON;  // COMMON rows always stand on the strip, one LEGENDARY row joins
  MysteryResource Resource = MysteryResource::COIN;
  std::vector<SkillType> Types;  // SKILL: one type picks among it, more draw from the catalogue
  MysteryItemType MysteryType = MysteryItemType::NONE;
  int amount = 0;
  float rateBonus = 0;  // BONUS_BY_LEVEL: more per campaign level
  int IndexEffect = 0;
};

// What the item shows and grants at the campaign frontier: the base amount, plus the level
// bonus truncated toward zero.
int MysteryAmount(const MysteryData& row, int frontier);

// What claiming the winner grants: its amount of coins, gems or stamina, or that many charges
// of the skill drawn for it (a prize's draw leaves the draw counters as they are).
PackGrant GrantOfPrize(const MysteryData& row, int amount, const SkillContain* skill);

// The rows of that kind, in table order.
std::vector<MysteryData> RowsOfType(const std::vector<MysteryData>& rows, SkillRarity type);

// The strip's rows: every common row, one legendary row drawn uniformly, shuffled (for n from
// the count down to 2, element n - 1 swaps with one drawn below n).
template <class Random>
std::vector<MysteryData> StripRows(const std::vector<MysteryData>& rows, Random&& random) {
  std::vector<MysteryData> strip = RowsOfType(rows, SkillRarity::COMMON);
  const std::vector<MysteryData> legendary = RowsOfType(rows, SkillRarity::LEGENDARY);
  if (!legendary.empty())
    strip.push_back(legendary[static_cast<std::size_t>(random(0, static_cast<int>(legendary.size())))]);
  for (int n = static_cast<int>(strip.size()); n >= 2; --n)
    std::swap(strip[static_cast<std::size_t>(n - 1)], strip[static_cast<std::size_t>(random(0, n))]);
  return strip;
}

}  // namespace Progression
