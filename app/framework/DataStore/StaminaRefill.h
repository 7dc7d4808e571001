#pragma once

#include <cstdint>

// The stamina refill by the clock on the profile store, for the menu and the battle's result
// popups alike: every refill period the 64-bit clock has passed is paid once, never above the
// refill ceiling (Progression::StaminaRefillRule), and the refill moment moves on by whole
// periods. Saves only when something changed.
class StaminaRefill {
 public:
  struct Countdown {
    bool Running = false;     // a step is pending
    int64_t SecondsLeft = 0;  // to that step
    int32_t Paid = 0;         // stamina this call added
  };

  // Nothing (not running) without the profile store or the game state's tables.
  static Countdown CatchUp();
};
