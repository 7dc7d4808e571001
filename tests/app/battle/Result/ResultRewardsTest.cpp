// What a victory grants and where it moves the campaign, from the level won and the frontier.
#include "app/battle/Result/ResultRewards.h"

#include <gtest/gtest.h>

#include <cctype>
#include <stdexcept>
#include <string>

namespace {

// Forty levels: level i pays 100 + i coins and, on a first clear, i % 3 gems (level 0: none).
MapModeDriven Table() {
  MapModeDriven table;
  for (int i = 0; i < MapModeDriven::CampaignLevels; ++i) {
    MapModeEntity row;
    // The level number is the row's index: level 4 pays 104 coins and 4 % 3 = 1 gem, level 3 pays
    // 103 and no gem.
    row.Win = 100 + i;
    row.Gem = i % 3;
    table.MapModes.push_back(row);
  }
  return table;
}

// The text in what also becomes the test's name, so two cases must not share it.
struct Case {
  const char* what;
  int level, frontier;
  VictoryOutcome expected;
};

class CampaignVictoryTest : public ::testing::TestWithParam<Case> {};

// Each field has its own EXPECT, so a failing case reports every field that differs and not just
// the first.
TEST_P(CampaignVictoryTest, GrantsAndMovesOn) {
  const Case& c = GetParam();
  const VictoryOutcome o = CampaignVictory(c.level, c.frontier, Table());
  EXPECT_EQ(o.nextLevel, c.expected.nextLevel);
  EXPECT_EQ(o.markFinished, c.expected.markFinished);
  EXPECT_EQ(o.coins, c.expected.coins);
  EXPECT_EQ(o.gems, c.expected.gems);
  EXPECT_EQ(o.levelUp, c.expected.levelUp);
}

// A level equal to the frontier is a first clear and is marked finished; one below it (2 under 7,
// 39 under 40) is a replay and is not.
INSTANTIATE_TEST_SUITE_P(
    Cases, CampaignVictoryTest,
    ::testing::Values(
        Case{"first clear with gems", 4, 4, {5, true, 104, 1, true}},
        Case{"first clear of a level without gems: the frontier still moves", 3, 3, {4, true, 103, 0, true}},
        Case{"a replay below the frontier: coins only", 2, 7, {3, false, 102, 0, false}},
        Case{"the last level at the frontier: no gems, no step, stays", 39, 39, {39, true, 139, 0, false}},
        Case{"the last level replayed", 39, 40, {39, false, 139, 0, false}}),
    [](const auto& info) {
      // GoogleTest takes only letters, digits and underscores in these names, so "first clear with
      // gems" becomes first_clear_with_gems. The cast keeps a negative char out of isalnum, where
      // it would be undefined.
      std::string name = info.param.what;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST(TutorialVictoryTest, ReadsNoRowPastTheLastLevel) {
  const MapModeDriven table = Table();
  const VictoryOutcome last = TutorialVictory(39, 39, table);
  EXPECT_EQ(last.nextLevel, 39) << "the next level is a row of the table";
  // Row 39 pays 139, so the 250 shows that the tutorial's purse does not come from the row's Win.
  EXPECT_EQ(last.coins, 250);
  EXPECT_FALSE(last.levelUp);
  const VictoryOutcome first = TutorialVictory(0, 0, table);
  EXPECT_EQ(first.nextLevel, 1);
  EXPECT_EQ(first.gems, 0);
  EXPECT_TRUE(first.levelUp);
  EXPECT_TRUE(first.markFinished);
}

TEST(VictoryRowsTest, RefusesALevelOutsideTheTable) {
  // Rows run from 0 to 39, so 40 is the first index past the end and -1 the last before the start.
  EXPECT_THROW(CampaignVictory(40, 0, Table()), std::out_of_range);
  EXPECT_THROW(TutorialVictory(-1, 0, Table()), std::out_of_range);
}

}  // namespace
