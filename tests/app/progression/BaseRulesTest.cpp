// The base's upgrade without a store: prices by level, the step that charges and raises together,
// and the bars the base screens fill.
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/progression/BaseRules.h"

namespace {

using namespace Progression;

// Runs the base upgrade rules on two small in-memory tables: nine prices and ten rows of figures,
// so level 9 is the last one and has no price. The upgrade tests hand over coins and level as
// variables and compare both after the step, because a refused step must leave them as they were.
// The figure tests pick one row and expect its values as shares of the last row's. Each builder
// returns a fresh table, so a test can shorten its own without touching another's.
CoreGameConfig Core() {
  CoreGameConfig core;
  core.CostUpgradeBase = {300, 600, 900, 1200, 1500, 1800, 2100, 2400, 2700};
  return core;
}

FountainDriven Bases() {
  FountainDriven bases;
  for (int level = 0; level < 10; ++level) {
    FountainEntity row;
    row.Power = 100 + 50 * level;
    row.BaseHP = 1000.f * static_cast<float>(level + 1);
    // Health and damage grow by the same factor, so row 4 is 5 of 10 parts in both and fills 0.5.
    // Speed and range stay equal in all rows, which makes their bars full at any level.
    row.BaseDamage = 10.f * static_cast<float>(level + 1);
    row.BaseAttackSpeed = 1.2f;
    row.BaseAttackRange = 9.f;
    bases.Fountains.push_back(row);
  }
  return bases;
}

TEST(BaseRules, PricesFollowTheLevelUpToTheTop) {
  const CoreGameConfig core = Core();
  const struct {
    int Level;
    std::optional<int32_t> Price;
  } cases[] = {{0, 300}, {4, 1500}, {8, 2700}, {9, std::nullopt}, {12, std::nullopt}, {-1, std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(BaseUpgradePrice(core, c.Level), c.Price) << "level " << c.Level;
  EXPECT_FALSE(BaseAtTop(8));
  EXPECT_TRUE(BaseAtTop(9));
}

TEST(BaseRules, AShortPriceListHasNoStepPastItsEnd) {
  CoreGameConfig core = Core();
  core.CostUpgradeBase.resize(3);
  EXPECT_EQ(BaseUpgradePrice(core, 3), std::nullopt);
  // Level 3 is below the usual top, but three prices cover only levels 0 to 2. The step then
  // answers AtTop, however many coins there are.
  int32_t coin = 99999, level = 3;
  EXPECT_EQ(UpgradeBase(core, coin, level), BaseStep::AtTop);
  EXPECT_EQ(coin, 99999);
  EXPECT_EQ(level, 3);
}

TEST(BaseRules, AStepChargesAndRaisesTogetherOrNotAtAll) {
  const CoreGameConfig core = Core();
  const struct {
    int32_t Coin, Level;
    BaseStep Verdict;
    int32_t CoinAfter, LevelAfter;
  } cases[] = {{500, 0, BaseStep::Done, 200, 1},          {300, 0, BaseStep::Done, 0, 1},
               {299, 0, BaseStep::NotEnoughCoin, 299, 0}, {5000, 8, BaseStep::Done, 2300, 9},
               {5000, 9, BaseStep::AtTop, 5000, 9},       {0, 3, BaseStep::NotEnoughCoin, 0, 3}};
  for (const auto& c : cases) {
    int32_t coin = c.Coin, level = c.Level;
    EXPECT_EQ(UpgradeBase(core, coin, level), c.Verdict) << "coins " << c.Coin << " level " << c.Level;
    EXPECT_EQ(coin, c.CoinAfter) << "coins " << c.Coin << " level " << c.Level;
    EXPECT_EQ(level, c.LevelAfter) << "coins " << c.Coin << " level " << c.Level;
  }
}

TEST(BaseRules, ThePanelMeasuresHealthAndDamageAgainstTheTopRow) {
  const BaseFigures figures = PanelFigures(Bases(), 4);
  EXPECT_EQ(figures.Power, 300);
  EXPECT_FLOAT_EQ(figures.Fill[0], 0.5f);
  EXPECT_FLOAT_EQ(figures.Fill[1], 0.5f);
  EXPECT_FLOAT_EQ(figures.Fill[2], 1.f);
  EXPECT_FLOAT_EQ(figures.Fill[3], 0.f);  // the panel's gold slot is always empty
  EXPECT_FLOAT_EQ(figures.Fill[4], 1.f);
  EXPECT_FLOAT_EQ(figures.Value[0], 5000.f);
  EXPECT_FLOAT_EQ(PanelFigures(Bases(), 9).Fill[0], 1.f);
}

TEST(BaseRules, ThePopupShowsTheGoldAgainstTheTopRowsGold) {
  const std::vector<int32_t> gold = {12, 14, 16, 18, 20, 22, 24, 26, 28, 30};
  const BaseFigures figures = PopupFigures(Bases(), gold, 2);
  // Level 2 reads the third gold entry, 16, against the last, 30.
  EXPECT_FLOAT_EQ(figures.Fill[3], 16.f / 30.f);
  EXPECT_FLOAT_EQ(figures.Value[3], 16.f);
  EXPECT_FLOAT_EQ(figures.Fill[0], 0.3f);
}

TEST(BaseRules, GoldRowsShorterThanTheBaseTableReadTheirLastRow) {
  const std::vector<int32_t> gold = {12, 14, 16, 18, 20, 22};
  // Level 8 lies past the six entries, so it reads the last one: 22 / 22 is a full bar. Level 1
  // still has its own entry, 14.
  EXPECT_FLOAT_EQ(PopupFigures(Bases(), gold, 8).Fill[3], 1.f);
  EXPECT_FLOAT_EQ(PopupFigures(Bases(), gold, 1).Fill[3], 14.f / 22.f);
  // An empty list has no last row to fall back on, so it throws.
  EXPECT_THROW(PopupFigures(Bases(), {}, 1), std::out_of_range);
}

}  // namespace
