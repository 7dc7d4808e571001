#include <gtest/gtest.h>

#include "app/battle/PlayerSkills/UtilButton.h"

namespace {

// An activation time of 2.5 s starts the count at 2; each rounding boundary crossed changes it.
TEST(CoolDownShown, RoundsToTheNearestHalvesToEven) {
  const struct {
    float Seconds;
    int Shown;
  } cases[] = {{2.5f, 2}, {2.49f, 2}, {1.51f, 2}, {1.5f, 2}, {1.49f, 1}, {3.5f, 4}, {0.5f, 0}, {0.0f, 0}};
  for (const auto& c : cases) EXPECT_EQ(CoolDownShown(c.Seconds), c.Shown) << c.Seconds;
}

}  // namespace
