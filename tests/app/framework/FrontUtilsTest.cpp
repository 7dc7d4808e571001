/*
 * Checks the small front-end helpers for text, dates, shuffling and memory. The clock and free
 * memory are replaced by sources the test supplies, so results do not depend on the machine; these
 * are global and are cleared at the end of each test.
 */
#include <gtest/gtest.h>

#include <climits>
#include <numeric>

#include "app/framework/Clock.h"
#include "app/framework/FrontUtils.h"
#include "platform/engine/Log.h"

namespace {

TEST(FrontUtilsTest, IntToString) {
  // Negative numbers give an empty text, down to INT_MIN, which has no positive counterpart in an
  // int.
  const std::pair<int, const char*> cases[] = {{0, "0"}, {7, "7"},     {10, "10"}, {INT_MAX, "2147483647"},
                                               {-5, ""}, {INT_MIN, ""}};
  for (auto [value, text] : cases) EXPECT_EQ(FrontUtils::IntToString(value), text) << value;
}

TEST(FrontUtilsTest, SetTimeTxt) {
  // Below an hour the text is minutes and seconds, from 3600 on hours and minutes. 90061 s is 25 h
  // 1 min 1 s and reads 25:01, so hours run past 24; 59.9 is cut to 59.
  const std::pair<float, const char*> cases[] = {{0, "00:00"},    {59, "00:59"},    {61, "01:01"},   {3599, "59:59"},
                                                 {3600, "01:00"}, {90061, "25:01"}, {59.9f, "00:59"}};
  for (auto [seconds, text] : cases) EXPECT_EQ(FrontUtils::SetTimeTxt(seconds), text) << seconds;
}

TEST(FrontUtilsTest, DayChangesAtMidnightUtc) {
  // The last second of day 19999; one second later the day number goes up.
  Clock::SetSource([] { return int64_t{86400} * 20000 - 1; });
  EXPECT_EQ(FrontUtils::GetDayCurrent(), 19999);
  Clock::SetSource([] { return int64_t{86400} * 20000; });
  EXPECT_EQ(FrontUtils::GetDayCurrent(), 20000);
  EXPECT_EQ(FrontUtils::GetTimestampSecond(), 86400 * 20000);
  Clock::SetSource(nullptr);
}

TEST(FrontUtilsTest, ShuffleKeepsTheElements) {
  std::vector<int> v(20);
  std::iota(v.begin(), v.end(), 0);
  // A fixed seed makes the order repeatable, so the check that it changed cannot fail by chance.
  Engine::Random::Seed(7);
  FrontUtils::ShuffleType(v);
  std::vector<int> sorted = v;
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> expected(20);
  std::iota(expected.begin(), expected.end(), 0);
  EXPECT_EQ(sorted, expected);
  EXPECT_NE(v, expected);
}

TEST(FrontUtilsTest, MemoryChecksAndAnUnknownFreeMemory) {
  Engine::Log::SetEcho(false);
  FrontUtils::SetFreeMemorySource([] { return std::optional<int>(500); });
  EXPECT_TRUE(FrontUtils::CheckLowFreeMemoryAtStart());
  // The limit itself counts as low: 500 free is low for 500 but not for 499.
  EXPECT_TRUE(FrontUtils::CheckLowFreeMemoryAfterSecond(500));
  EXPECT_FALSE(FrontUtils::CheckLowFreeMemoryAfterSecond(499));
  FrontUtils::SetFreeMemorySource([] { return std::optional<int>(); });
  // An unknown amount is never reported as low, not even against a limit of 100000.
  EXPECT_FALSE(FrontUtils::CheckLowFreeMemoryAtStart());
  EXPECT_FALSE(FrontUtils::CheckLowFreeMemoryAfterSecond(100000));
  FrontUtils::SetFreeMemorySource(nullptr);
  EXPECT_FALSE(FrontUtils::CheckLowFreeMemoryAtStart());
  Engine::Log::SetEcho(true);
}

}  // namespace
