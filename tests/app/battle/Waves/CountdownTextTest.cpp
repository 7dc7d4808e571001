/*
 * Checks the next wave's countdown text for raw fixed-point times: 12.7 s reads 12s, half a second
 * still reads 0s, and zero or less drops the number.
 */
#include <gtest/gtest.h>

#include "app/battle/Waves/NextWaveGUI.h"

namespace {

TEST(NextWaveCountdown, ShowsWholeSecondsRoundedDown) {
  const struct {
    int64_t Raw;
    const char* Text;
  } cases[] = {{Sim::Fixed::RawOne * 127 / 10, "下一波在12s"},
               {Sim::Fixed::RawOne, "下一波在1s"},
               {Sim::Fixed::RawOne / 2, "下一波在0s"},
               {0, "下一波"},
               {-Sim::Fixed::RawOne, "下一波"}};
  for (const auto& c : cases) EXPECT_EQ(CountdownText(Sim::Fixed::FromRaw(c.Raw)), c.Text) << c.Raw;
}

}  // namespace
