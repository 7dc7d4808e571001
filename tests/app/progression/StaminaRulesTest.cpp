// The timed stamina refill: whole periods, each paid once, up to the refill ceiling.
#include <gtest/gtest.h>

#include "app/progression/StaminaRules.h"

namespace {

using namespace Progression;

// Checks the refill as a calculation on given values: stamina, the time of the next refill, the
// current time and the cap go in, and the new state comes out. The tests feed that result back in,
// as a caller must, because a period is kept from being paid twice only by the moved refill time.
// A step is 10 points, a period 1800 seconds, and refilling ends at 100 or at a lower cap.
constexpr int64_t Now = 1767000000;
constexpr int32_t Cap = 300;

TEST(StaminaRules, CatchUpPaysWholePeriodsUpToTheCeiling) {
  // A late refill counts from its due time: 2700 s late means payments due 2700 and 900 s ago, so
  // 20 points and the next one in 900 s. In the damaged-file case the expected rhythm is that of a
  // delay of 2^40 s, which shows that the delay is limited before it is used.
  const struct {
    const char* Case;
    int32_t Stamina;
    int64_t RefillAt;
    int32_t Stamina2;
    int64_t RefillAt2;
    bool Running;
  } cases[] = {
      {"due this second", 50, Now, 60, Now + 1800, true},
      {"one step 100 s late keeps the rhythm", 50, Now - 100, 60, Now + 1700, true},
      {"2,700 s late: two whole steps, no half", 50, Now - 2700, 70, Now + 900, true},
      {"95 stops at the threshold", 95, Now - 100, 100, Now + 1700, false},
      {"days away fill to 100, no more", 0, Now - 30 * 86400, 100, Now + 1800, false},
      {"far in the past (a damaged file)", 40, INT64_MIN / 2, 100, Now + 1800 - (int64_t{1} << 40) % 1800, false},
      {"at the threshold nothing runs", 100, Now - 5000, 100, Now - 5000, false},
      {"above it, below the cap: nothing", 150, Now - 5000, 150, Now - 5000, false},
      {"pending: unchanged", 50, Now + 600, 50, Now + 600, true},
      {"clock turned back: one period from now", 50, Now + 86400, 50, Now + 1800, true},
  };
  for (const auto& c : cases) {
    const StaminaCatchUp out = CatchUpStamina(c.Stamina, c.RefillAt, Now, Cap);
    EXPECT_EQ(out.Stamina, c.Stamina2) << c.Case;
    EXPECT_EQ(out.RefillAt, c.RefillAt2) << c.Case;
    EXPECT_EQ(out.Paid, c.Stamina2 - c.Stamina) << c.Case;
    EXPECT_EQ(out.Running, c.Running) << c.Case;
    EXPECT_EQ(out.SecondsLeft, c.Running ? out.RefillAt - Now : 0) << c.Case;
    // Read again at the same moment, the clock pays nothing more.
    const StaminaCatchUp again = CatchUpStamina(out.Stamina, out.RefillAt, Now, Cap);
    EXPECT_EQ(again.Paid, 0) << c.Case;
    EXPECT_EQ(again.RefillAt, out.RefillAt) << c.Case;
  }
}

TEST(StaminaRules, ReadEverySecondEachPeriodPaysOneStep) {
  // Read every second for four hours from 0: eight periods, eight steps, never two at once.
  int32_t stamina = 0;
  int64_t refillAt = Now + 1800;
  int steps = 0;
  // The last second is included, so the eighth period, due at 8 * 1800 = 14400 s, is still paid.
  for (int64_t t = Now; t <= Now + 4 * 3600; ++t) {
    const StaminaCatchUp out = CatchUpStamina(stamina, refillAt, t, Cap);
    ASSERT_LE(out.Paid, StaminaRefillRule::Step) << "at " << t - Now;
    if (out.Paid) ++steps;
    stamina = out.Stamina;
    refillAt = out.RefillAt;
  }
  EXPECT_EQ(steps, 8);
  EXPECT_EQ(stamina, 80);
}

TEST(StaminaRules, ACapBelowTheThresholdIsTheCeiling) {
  EXPECT_EQ(RefillCeiling(300), 100);
  EXPECT_EQ(RefillCeiling(60), 60);
  // Being 4000 s late covers three payments, but 55 + 30 is cut at the cap of 60.
  EXPECT_EQ(CatchUpStamina(55, Now - 4000, Now, 60).Stamina, 60);
  EXPECT_FALSE(CatchUpStamina(60, Now - 4000, Now, 60).Running);
}

// The clock starts on a drop from 100 or more to below it, or on leaving the cap, as 300 to 295
// does. From 95 to 90 it is already running, and 200 to 150 crosses neither limit.
TEST(StaminaRules, FallingBelowTheCeilingOrTheCapStartsTheClock) {
  EXPECT_TRUE(StartsRefillClock(100, 95, Cap));
  EXPECT_TRUE(StartsRefillClock(120, 90, Cap));
  EXPECT_TRUE(StartsRefillClock(300, 295, Cap));
  EXPECT_FALSE(StartsRefillClock(95, 90, Cap));
  EXPECT_FALSE(StartsRefillClock(200, 150, Cap));
  EXPECT_FALSE(StartsRefillClock(90, 100, Cap));
}

}  // namespace
