#include "app/battle/Control/UnpaidGold.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace {

struct Send {
  int spent;
  std::size_t queuedBefore;
};

struct Case {
  const char* what;
  std::vector<Send> sends;
  std::size_t stillQueued;
  int unpaid;
};

TEST(UnpaidGold, HoldsWhatTheQueueHasNotRunYet) {
  const Case cases[] = {
      {"nothing sent", {}, 0, 0},
      {"one payment waiting", {{30, 0}}, 1, 30},
      {"one payment run", {{30, 0}}, 0, 0},
      // Two purchases before the first payment runs: both are held back.
      {"two payments waiting", {{30, 0}, {45, 1}}, 2, 75},
      {"the first of two run", {{30, 0}, {45, 1}}, 1, 45},
      // Commands that pay nothing still take their turn in the queue.
      {"a spawn between payments", {{30, 0}, {0, 1}, {20, 2}}, 2, 20},
      {"the queue ran dry between sends", {{30, 0}, {20, 0}}, 1, 20},
      {"the queue ran dry between sends, all run", {{30, 0}, {20, 0}}, 0, 0},
  };
  for (const Case& c : cases) {
    UnpaidGold unpaid;
    for (const Send& s : c.sends) unpaid.Sent(s.spent, s.queuedBefore);
    EXPECT_EQ(unpaid.Total(c.stillQueued), c.unpaid) << c.what;
  }
}

}  // namespace
