#pragma once
// The timed stamina refill, without a clock or a store: one step per period, each period paid
// once, and only while the stamina is below the refill ceiling.
#include <cstdint>

namespace Progression {

struct StaminaRefillRule {
  static constexpr int64_t PeriodSeconds = 1800;  // 30 minutes a step
  static constexpr int32_t Step = 10;
  // The refill runs only below this, whatever the cap (the cap is for rewards and purchases).
  static constexpr int32_t Threshold = 100;
};

// Where the timed refill stops: the threshold, or the cap when a table sets it lower.
int32_t RefillCeiling(int32_t maxStamina);

// The stamina and its refill moment after the clock has been read.
struct StaminaCatchUp {
  int32_t Stamina = 0;
  int64_t RefillAt = 0;     // Unix seconds of the next step
  int32_t Paid = 0;         // stamina added by this catch-up
  bool Running = false;     // below the ceiling: a step is pending
  int64_t SecondsLeft = 0;  // to the next step while running (1 .. PeriodSeconds)
};

// Pays every whole period the clock has passed since `refillAt` (the step due at `refillAt`
// included), never lifting the stamina above the ceiling; the next step keeps the periods'
// rhythm, so a part period already waited is not lost. A refill moment more than a period ahead
// (the clock was turned back) comes back to one period from now. At or above the ceiling nothing
// changes. Calling it again at the same moment pays nothing.
StaminaCatchUp CatchUpStamina(int32_t stamina, int64_t refillAt, int64_t now, int32_t maxStamina);

// Whether a change of the stamina from `before` to `after` starts the refill clock: falling from
// the ceiling (or from the cap) below it starts a full period.
bool StartsRefillClock(int32_t before, int32_t after, int32_t maxStamina);

}  // namespace Progression
