// The profile's rules without a store: stars by level, level steps, step prices, slot swaps and
// what the campaign frontier opens.
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/progression/SlotRules.h"
#include "app/progression/TroopRules.h"

namespace {

using namespace Progression;

// Checks the profile's rules as plain functions over one small set of thresholds, which each test
// builds anew. Stars and deck slots are found by comparing a level with ascending limits, while
// prices are read at the troop's current level. The functions that change a troop or a slot list
// do so in place, so the tests compare the whole value after each call, also after a refused one.
CoreGameConfig Core() {
  CoreGameConfig core;
  core.MaxLevelGetStar = {4, 9, 14, 19, 24};
  core.LevelUnlockSlot = {0, 2, 5, 11, 20};
  core.CostUpgradeBase = {100, 200, 300};
  return core;
}

// A level below the first limit keeps the star it had: level 3 with star 2 stays at 2. From level
// 4 on the limits decide, so level 13 has passed 4 and 9 and gives 2.
TEST(ProgressionRules, StarsFollowTheLevel) {
  const CoreGameConfig core = Core();
  const struct {
    int Level;
    uint8_t Before;
    uint8_t Star;
  } cases[] = {{0, 0, 0}, {3, 0, 0}, {3, 2, 2}, {4, 0, 1}, {13, 0, 2}, {24, 0, 5}, {29, 1, 5}};
  for (const auto& c : cases) EXPECT_EQ(StarOfLevel(core, c.Level, c.Before), c.Star) << "level " << c.Level;
}

TEST(ProgressionRules, LevelStepsStopAtTheTopAndTakeTheirStar) {
  const CoreGameConfig core = Core();
  TroopStat troop{3, 0, true};
  EXPECT_TRUE(RaiseLevel(core, troop));
  EXPECT_EQ(troop, (TroopStat{4, 1, true}));
  // 200 is cut to the top level, 29, which has passed all five limits.
  SetLevel(core, troop, 200);
  EXPECT_EQ(troop, (TroopStat{29, 5, true}));
  EXPECT_FALSE(RaiseLevel(core, troop));
  EXPECT_EQ(troop.Level, 29);
}

TEST(ProgressionRules, AStepThatCompletesAStarAlsoCostsGems) {
  const CoreGameConfig core = Core();
  StatUpgrade row;
  row.CoinUpgrade.assign(29, 10);
  row.GemUpgrade.assign(29, 0);
  row.GemUpgrade[8] = 20;  // the star steps' gems, at their levels
  EXPECT_EQ(UpgradePrice(core, row, TroopStat{2, 0, true})->Gem, 0);
  const auto star = UpgradePrice(core, row, TroopStat{8, 1, true});  // level 9 reaches star 2
  ASSERT_TRUE(star);
  EXPECT_EQ(star->Coin, 10);
  EXPECT_EQ(star->Gem, 20);
  EXPECT_FALSE(UpgradePrice(core, row, TroopStat{29, 5, true}));
  // Eight entries end at index 7, so the step from level 8 has no gem entry and therefore no price
  // at all.
  row.GemUpgrade.resize(8);
  EXPECT_FALSE(UpgradePrice(core, row, TroopStat{8, 1, true}));
  row.CoinUpgrade.resize(2);
  EXPECT_FALSE(UpgradePrice(core, row, TroopStat{2, 0, true}));
  // Both troops could pay the 10 coins, but the first one's flag is false, so the answer is index
  // 1. With 9 coins nobody can pay and the answer is -1.
  EXPECT_EQ(FirstTroopToUpgrade(core, {row, row}, {TroopStat{1, 0, false}, TroopStat{1, 0, true}}, 10, 0), 1);
  EXPECT_EQ(FirstTroopToUpgrade(core, {row}, {TroopStat{1, 0, true}}, 9, 0), -1);
}

TEST(ProgressionRules, SlotsSwapAValueThatIsAlreadyPlaced) {
  std::vector<int32_t> slots = {0, 3, 5, -1};
  // 3 already stands in slot 1, so slot 1 receives the 5 that slot 2 gives up. A value not yet
  // placed, like the 9 below, just overwrites its slot.
  PlaceInSlot(slots, 2, 3, "Deck");
  EXPECT_EQ(slots, (std::vector<int32_t>{0, 5, 3, -1}));
  PlaceInSlot(slots, 3, 9, "Deck");
  EXPECT_EQ(slots, (std::vector<int32_t>{0, 5, 3, 9}));
  EXPECT_THROW(PlaceInSlot(slots, 4, 1, "Deck"), std::out_of_range);
  EXPECT_EQ(slots, (std::vector<int32_t>{0, 5, 3, 9}));
}

TEST(ProgressionRules, TheFrontierOpensDeckSlotsInOrder) {
  CoreGameConfig core = Core();
  EXPECT_EQ(OpenDeckSlots(core, 0), 1);
  // Frontier 10 has reached 0, 2 and 5 but not 11.
  EXPECT_EQ(OpenDeckSlots(core, 10), 3);
  EXPECT_EQ(OpenDeckSlots(core, 39), 5);
  core.LevelUnlockSlot = {0, 30, 5};  // a shut slot keeps the later ones shut
  EXPECT_EQ(OpenDeckSlots(core, 10), 1);
  EXPECT_EQ(MaxBaseLevel(core), 3);
  SkillContain skill;
  skill.LevelUnlock = 6;
  EXPECT_FALSE(SkillUnlocked(skill, 5));
  EXPECT_TRUE(SkillUnlocked(skill, 6));
}

}  // namespace
