// The mystery prize's amounts and the rows its strip stands on.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/progression/MysteryRules.h"

namespace {

using namespace Progression;

MysteryData Row(SkillRarity kind, int amount, float bonus = 0) {
  MysteryData d;
  d.ItemType = kind;
  d.amount = amount;
  d.rateBonus = bonus;
  d.MysteryType = bonus > 0 ? MysteryItemType::BONUS_BY_LEVEL : MysteryItemType::NONE;
  return d;
}

TEST(MysteryRules, TheLevelBonusIsTruncatedTowardZero) {
  struct Case {
    MysteryData row;
    int frontier;
    int amount;
  };
  const Case cases[] = {{Row(SkillRarity::COMMON, 100, 2.5f), 7, 117},
                        {Row(SkillRarity::COMMON, 100, 2.5f), 0, 100},
                        {Row(SkillRarity::COMMON, 300, 5), 3, 315},
                        {Row(SkillRarity::COMMON, 5), 20, 5}};
  for (const Case& c : cases) EXPECT_EQ(MysteryAmount(c.row, c.frontier), c.amount) << c.row.amount;
}

TEST(MysteryRules, TheStripHoldsEveryCommonRowAndOneLegendary) {
  std::vector<MysteryData> rows = {Row(SkillRarity::COMMON, 1), Row(SkillRarity::LEGENDARY, 100),
                                   Row(SkillRarity::COMMON, 2), Row(SkillRarity::EPIC, 50),
                                   Row(SkillRarity::COMMON, 3), Row(SkillRarity::LEGENDARY, 200)};
  // A draw among two answers 1 (the second legendary row, then the last swap stays), any other 0.
  const auto strip = StripRows(rows, [](int min, int max) { return max - min == 2 ? 1 : min; });
  std::vector<int> amounts;
  for (const MysteryData& d : strip) amounts.push_back(d.amount);
  std::vector<int> sorted = amounts;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 200}));  // never the epic row
  // n = 4 swaps 3 with 0, n = 3 swaps 2 with 0, n = 2 swaps 1 with 1: {1,2,3,200} -> {3,2,200,1}.
  EXPECT_EQ(amounts, (std::vector<int>{3, 2, 200, 1}));
}

// A prize grants its one resource, or its charges of the drawn skill; it never moves the draw
// counters, and a skill prize with nothing drawn grants nothing.
TEST(MysteryRules, APrizeGrantsItsAmountOfItsOneResource) {
  SkillContain drawn;
  struct Case {
    MysteryResource resource;
    const SkillContain* skill;
    std::vector<int> coinGemStaminaCharges;
    std::size_t skills;
  };
  const Case cases[] = {{MysteryResource::COIN, nullptr, {7, 0, 0, 0}, 0},
                        {MysteryResource::GEM, nullptr, {0, 7, 0, 0}, 0},
                        {MysteryResource::STAMINA, nullptr, {0, 0, 7, 0}, 0},
                        {MysteryResource::SKILL, &drawn, {0, 0, 0, 7}, 1},
                        {MysteryResource::SKILL, nullptr, {0, 0, 0, 7}, 0}};
  for (const Case& c : cases) {
    MysteryData row = Row(SkillRarity::COMMON, 1);
    row.Resource = c.resource;
    const PackGrant g = GrantOfPrize(row, 7, c.skill);
    EXPECT_EQ((std::vector<int>{g.Coin, g.Gem, g.Stamina, g.SkillCharges}), c.coinGemStaminaCharges);
    EXPECT_EQ(g.Skills.size(), c.skills);
    EXPECT_FALSE(g.CountsDraws);
  }
}

}  // namespace
