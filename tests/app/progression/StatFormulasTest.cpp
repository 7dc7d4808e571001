#include <gtest/gtest.h>

#include "app/progression/StatFormulas.h"

namespace {

MaxStatConfig Limits() {
  MaxStatConfig m;
  m.StatLimit = {StatLimit{{100, 10, 1, 2, 3}}, StatLimit{{200, 20, 2, 4, 6}}};
  return m;
}

TEST(StatFormulas, ValuesPowerAndDamagePerSecond) {
  EXPECT_FLOAT_EQ(MyMathFrontUtility::RealValue(100, 0, 0.1f), 100);
  EXPECT_FLOAT_EQ(MyMathFrontUtility::RealValue(100, 9, 0.1f), 190);
  EXPECT_EQ(MyMathFrontUtility::CalculateDPS(1.5f, 10), 6);
  CoreGameConfig core;
  core.StandardRange = 2;
  core.StandardSpeed = 3;
  EXPECT_FLOAT_EQ(MyMathFrontUtility::ExtraDmgByRange(core, 10, 7.9f, 1), 10);  // one whole step
  EXPECT_FLOAT_EQ(MyMathFrontUtility::ExtraDmgByRange(core, 10, 1, 1), 0);      // no penalty below one step
}

TEST(StatFormulas, DivisorsOfZeroGiveZeroNotInfinity) {
  CoreGameConfig core;  // StandardSpeed 0: a broken table
  EXPECT_EQ(MyMathFrontUtility::CalculateDPS(0, 10), 0);
  EXPECT_FLOAT_EQ(MyMathFrontUtility::ExtraDmgByRange(core, 10, 9, 1), 0);
  EXPECT_FLOAT_EQ(MyMathFrontUtility::ExtraDmgByRange(core, 10, 9, 0), 0);
  EXPECT_EQ(MyMathFrontUtility::CalculatePower(core, 100, 0, 10, 10, 5, 3), 0);
}

TEST(StatFormulas, BarLimitsAndStars) {
  const MaxStatConfig m = Limits();
  // On a limit: that row's limit and its star.
  EXPECT_FLOAT_EQ(MyMathFrontUtility::CheckReachLimit(m, Stat::HP, 100, 0, 0), 100);
  EXPECT_EQ(MyMathFrontUtility::CheckStar(m, Stat::HP, 100, 0, 0), 1);
  EXPECT_FLOAT_EQ(MyMathFrontUtility::CheckReachLimit(m, Stat::DMG, 15, 0, 0), 20);
  EXPECT_EQ(MyMathFrontUtility::CheckStar(m, Stat::DMG, 5, 0, 0), 0);
  // Above the last row the bar is full: the maximum is the value itself, never -1.
  EXPECT_FLOAT_EQ(MyMathFrontUtility::CheckReachLimit(m, Stat::HP, 150, 9, 0.1f), 285);
  EXPECT_EQ(MyMathFrontUtility::CheckStar(m, Stat::HP, 150, 9, 0.1f), 2);
  // A zero stat above no row still gives a divisor.
  EXPECT_GT(MyMathFrontUtility::CheckReachLimit(MaxStatConfig{}, Stat::ATKRANGE, 0, 0, 0), 0);
}

}  // namespace
